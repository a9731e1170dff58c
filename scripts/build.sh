#!/usr/bin/env bash
# Configures and builds into ./build (or the folder CPS_BUILD_DIR names); the program's run folder
# is its run/ subfolder. Arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${CPS_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
