#!/usr/bin/env bash
# Installs the packages, builds, and starts the program from its run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
cd build/run
exec ./zq37kd-cps
