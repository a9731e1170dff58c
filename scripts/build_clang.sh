#!/usr/bin/env bash
# Builds the whole tree (program, tests, tools) with Clang into ./build-clang, a warning being an
# error. Needs the packages of scripts/deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror "$@" >/dev/null
cmake --build build-clang --parallel "$(nproc)"
