#!/usr/bin/env bash
# Installs the packages, builds, and starts the program from its run folder: ./build/run, or the
# run/ subfolder of the folder CPS_BUILD_DIR names, as scripts/build.sh builds there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
cd "${CPS_BUILD_DIR:-build}/run"
exec ./zq37kd-cps
