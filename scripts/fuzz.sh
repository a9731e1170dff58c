#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs the data-file fuzzer for a
# bounded time: scripts/fuzz.sh [seconds] (default 600). Findings land in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-600}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCPS_BUILD_FUZZ=ON -DCPS_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --parallel 4 --target fuzz_data_file
mkdir -p build-fuzz/corpus build-fuzz/findings
cp -n fuzz/corpus/* build-fuzz/corpus/ 2>/dev/null || true
cd build-fuzz
exec ./fuzz/fuzz_data_file -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -dict=../fuzz/data_file.dict -artifact_prefix=findings/ corpus
