#!/usr/bin/env bash
# Configures and builds into ./build (or the folder CPS_BUILD_DIR names); the program's run folder
# is its run/ subfolder. Arguments go to the configure step. The compiler flags are set anew each
# time (those of CXXFLAGS, else none, unless an argument sets them), so flags an earlier build
# put in the folder's cache, such as CI's -Werror, do not stay.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${CPS_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=${CXXFLAGS:-}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
