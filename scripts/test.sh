#!/usr/bin/env bash
# Installs the packages, builds, and runs every test headless through CTest. Arguments go to the
# configure step (CI passes -DCMAKE_CXX_FLAGS=-Werror).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh "$@"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
