#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine and runs every test.
#   scripts/test.sh              the normal build in build/
#   scripts/test.sh --sanitize   the whole suite again under AddressSanitizer
#                                and UndefinedBehaviorSanitizer (build-sanitize/);
#                                any report fails the run
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  bash scripts/install-deps.sh
  bash scripts/fetch-sources.sh
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOKRA_SANITIZE=ON -DNOKRA_BUILD_BENCH=OFF
  cmake --build build-sanitize --parallel "$(nproc)"
  cd build-sanitize
  # Leak reports are left out: Qt and fontconfig keep their caches until the
  # process ends. Every other report stops the test that caused it.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900
  exit
fi
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300)
# The Debian package: built and checked by lintian and appstreamcli, then
# unpacked into a temporary root to check where its files are.
deb="$(bash scripts/package.sh)"
bash scripts/check-package.sh "$deb"
