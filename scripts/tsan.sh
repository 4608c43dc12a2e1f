#!/usr/bin/env bash
# The frames drawn on two threads at once and the phones' frame pool, under
# ThreadSanitizer: builds the test programs and the bundled data in build-tsan/
# (-DNOKRA_TSAN=ON) and runs them; any report fails the run.
#   scripts/tsan.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-4}"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOKRA_TSAN=ON -DNOKRA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
cmake --build build-tsan --parallel "$jobs" --target frame_threads_tests remote_tests nokra-mkdata
cd build-tsan
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900 -R "^(BundledSky|TwoViewersTest\.|FramePoolTest\.)"
