#!/usr/bin/env bash
# Installs the packages, builds, and runs every test headless through CTest. Arguments go to the
# configure step; the build folder is ./build, or the one CPS_BUILD_DIR names (CI builds apart,
# warnings refused, so that its flags never stay in the user's build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh "$@"
cd "${CPS_BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
