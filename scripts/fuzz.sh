#!/usr/bin/env bash
# Fuzzes Nokra's readers and parsers: builds each fuzz target of tests/fuzz
# with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/, and runs it (all targets, or the one named) for SECONDS
# each (default 60). New corpus entries stay in build-fuzz/corpus/TARGET;
# crash files go to tests/fuzz/crashes/TARGET, where the normal test run
# replays them.
#   scripts/fuzz.sh [TARGET] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
# The default list: every target of tests/fuzz/CMakeLists.txt. The script
# stops when the two differ, so a new reader's target cannot be left out.
targets=(catalogue deepsky skynames polyline settings arguments picture lx200 addin cometels mpcorb listfile csvlist skylist textlist oallog)
mapfile -t defined < <(sed -n 's/^nokra_fuzz_target(\([a-z0-9_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
if [ "${defined[*]}" != "${targets[*]}" ]; then
  echo "scripts/fuzz.sh: its list (${targets[*]}) differs from the build's targets (${defined[*]})" >&2
  exit 2
fi
only="${1:-}"
seconds="${2:-60}"

bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q 'ok installed'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends clang libclang-rt-dev || $sudo apt-get install -y -q clang
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNOKRA_FUZZ=ON -DNOKRA_BUILD_BENCH=OFF >/dev/null

if [ -n "$only" ]; then
  targets=("$only")
fi
cmake --build build-fuzz --parallel "$(nproc)" --target make-fuzz-seeds $(printf '%s_fuzz ' "${targets[@]}")
./build-fuzz/tests/fuzz/make-fuzz-seeds build-fuzz/seeds

for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  crashes="tests/fuzz/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  echo "== $target: ${seconds}s"
  ./build-fuzz/tests/fuzz/"${target}"_fuzz "$corpus" "build-fuzz/seeds/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1
done
