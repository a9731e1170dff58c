#!/usr/bin/env bash
# Builds the firmware updater's tests with ThreadSanitizer into ./build-tsan and runs the
# sixteen-radios-at-once update under it: scripts/tsan.sh [test functions...]
# (default: the sixteen-at-once test and the stop-and-close test). Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCPS_TSAN=ON >/dev/null
cmake --build build-tsan --parallel 4 --target tst_firmware_dialog tst_firmware_worker
FUNCTIONS=("$@")
if [ ${#FUNCTIONS[@]} -eq 0 ]; then
  FUNCTIONS=(sixteenAtOnceAndASeventeenthCable stopWhileWaitingAndClosingJoinsThreads)
fi
# Qt itself is not instrumented: what it does inside its own libraries is left out.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 ${TSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
./build-tsan/tests/service/tst_firmware_dialog "${FUNCTIONS[@]}"
./build-tsan/tests/service/tst_firmware_worker
