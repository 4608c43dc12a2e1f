#!/usr/bin/env bash
# The window's resident memory after a whole-sky pan of the zoom view at its
# deepest (zoom 900, zoom magnitude 7) over the bundled sky, the deep
# catalogue included: the zoom view is turned by "Find" to 110 Messier and
# 79 NGC objects spread over the sky, then turned right 120 times at each of
# six heights, and VmRSS is read before and after.
# Prints the figures; the promise is under 60 MiB after the pan.
#   bench/deep-pan-memory.sh [BUILD]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
sky="$build/tests/bundled-sky"
[ -f "$sky/nokradeep.dat" ] || { echo "no bundled sky in $sky: run the tests once" >&2; exit 2; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data/nokra" "$home/config/KOV"
cp "$sky"/* "$home/data/nokra/"
printf '[SUPERZOOMSAVE]\nZOOMING=900\n[ZOOMINVIEW]\nMAG=7\n' > "$home/config/KOV/Nokra.ini"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen
export NOKRA="$PWD/$build/src/app/nokra"
dbus-run-session -- bash -c '
call() { gdbus call --session --dest org.kov.Nokra --object-path /Nokra --method "org.kov.Nokra.$@" >/dev/null; }
rss() { awk "/VmRSS/ {printf \"%.1f\", \$2 / 1024}" /proc/$pid/status; }
"$NOKRA" & pid=$!
for i in $(seq 100); do call State 2>/dev/null && break; sleep 0.1; done
call Find M1; sleep 1
echo "resident before the pan: $(rss) MiB"
for n in $(seq 110); do call Find "M$n" || true; done
for n in $(seq 1 100 7840); do call Find "NGC $n" || true; done
for tilt in $(seq 6); do
  for turn in $(seq 120); do call Command 32880; done
  for step in $(seq 5); do call Command 32881; done
done
sleep 1
echo "resident after the pan:  $(rss) MiB"
kill $pid; wait $pid 2>/dev/null || true'
