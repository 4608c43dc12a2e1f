#!/usr/bin/env bash
# The project's style checks:
#   scripts/check-style.sh format   every C++ source as .clang-format lays it out
#   scripts/check-style.sh tidy     the .clang-tidy checks over src/ and tools/,
#                                   on the compile commands of build/ (build first)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
format)
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
  echo "formatting: every source as .clang-format lays it out"
  ;;
tidy)
  if [ ! -f build/compile_commands.json ]; then
    echo "check-style: build/compile_commands.json is missing; run scripts/build.sh first" >&2
    exit 2
  fi
  git ls-files -z 'src/*.cpp' 'tools/*.cpp' | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build --quiet
  echo "clang-tidy: no finding in src/ and tools/"
  ;;
*)
  echo "usage: scripts/check-style.sh format|tidy" >&2
  exit 2
  ;;
esac
