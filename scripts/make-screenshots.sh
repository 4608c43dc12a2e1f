#!/usr/bin/env bash
# Draws the pictures of docs/screenshots/ with nokra-cli render (the first
# starts with the window program itself) from the packaged sky data
# (build/packaging/data), English, at 800x480 and 1920x1080:
# Berlin on 2026 December 14 and the night after.
#   scripts/make-screenshots.sh [build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli="$build/src/cli/nokra-cli"
data="$build/packaging/data/nokra.dat"
out=docs/screenshots
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=
place=(--lon 13:24 --lat 52:31 --zone Europe/Berlin --set LOCATION/NAME=Berlin)
# The chart of a first start, for Orion with names and lines: names of stars,
# planets and constellations, Messier numbers, lines, the Milky Way band and
# stars to magnitude 6.
rich=(--set SETTING/SEIZA=1 --set SEIZA/LINE=1 --set BRSTAR/NAME=1 --set SCREEN/PLA_NAME=1 --set SETTING/MESIE=1
      --set MESSIE/NUMBER=1 --set SHOW/MILKEY=1 --set SETTING/MAGNIT=6)
messier=(--set SETTING/MESIE=1 --set MESSIE/NUMBER=1)

# A first start as a new user meets it: the window program on an offscreen
# screen of the size (the window filling it), a home of its own with no
# settings, the system's time zone Berlin's and the packaged data in the
# user's data folder; the chart is saved through the remote control once the
# shown time is set.
first_start() {
  local size=$1 home
  home=$(mktemp -d)
  mkdir -p "$home/config" "$home/data/nokra" "$home/run"
  cp "$build"/packaging/data/* "$home/data/nokra/"
  printf '{"screens":[{"name":"screen","x":0,"y":0,"width":%s,"height":%s,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1.0}]}\n' \
    "${size%x*}" "${size#*x}" >"$home/screen.json"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run TZ=Europe/Berlin \
    QT_QPA_PLATFORM="offscreen:configfile=$home/screen.json" \
    dbus-run-session -- bash -c '
      call() { gdbus call --session --dest org.kov.Nokra --object-path /Nokra --method "org.kov.Nokra.$@" >/dev/null; }
      "$1" -qwindowgeometry "$2" 2>/dev/null &
      window=$!
      for _ in $(seq 100); do call State 2>/dev/null && break; sleep 0.2; done
      call SetLocalTime 2026-12-14T21:00:00
      sleep 3 # the frame of the new time drawn and shown
      call SaveFrame "$3"
      kill "$window"; wait "$window" || true' \
    first-start "$build/src/app/nokra" "$size" "$PWD/$out/first-start-$size.png"
  rm -rf "$home"
}

for size in 800x480 1920x1080; do
  r() { "$cli" render --data "$data" --size "$size" "${place[@]}" "$@"; }
  first_start "$size"
  r --local 2026-12-14T21:00:00 --mode 21 "${rich[@]}" --out "$out/orion-lines-$size.png"
  r --local 2026-12-14T23:00:00 --mode 22 --object M42 --zoom 200 "${messier[@]}" --out "$out/zoom-m42-$size.png"
  r --local 2026-12-14T21:00:00 --mode 22 --object M31 --zoom 250 "${messier[@]}" --out "$out/zoom-m31-$size.png"
  r --local 2026-12-14T19:00:00 --mode 22 --object Sadr --zoom 200 "${messier[@]}" --out "$out/zoom-sadr-$size.png"
  # A 10 mm eyepiece of 52 degrees in a 1200 mm telescope: 120x, 0.43 degrees.
  r --local 2026-12-15T02:00:00 --mode 22 --object Jupiter --view-width 0.43 --out "$out/jupiter-10mm-$size.png"
  r --local 2026-12-14T19:00:00 --mode 22 --object Saturn --view-width 0.1 --out "$out/saturn-$size.png"
done
