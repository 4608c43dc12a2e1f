#!/usr/bin/env bash
# Draws the pictures of docs/screenshots/ with nokra-cli render from the
# packaged sky data (build/packaging/data), English, at 800x480 and 1920x1080:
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
# The rich chart: names of stars, planets and constellations, Messier numbers,
# lines, the Milky Way band and stars to magnitude 6.
rich=(--set SETTING/SEIZA=1 --set SEIZA/LINE=1 --set BRSTAR/NAME=1 --set SETTING/MESIE=1 --set MESSIE/NUMBER=1
      --set SHOW/MILKEY=1 --set SETTING/MAGNIT=6)
messier=(--set SETTING/MESIE=1 --set MESSIE/NUMBER=1)
for size in 800x480 1920x1080; do
  r() { "$cli" render --data "$data" --size "$size" "${place[@]}" "$@"; }
  r --local 2026-12-14T21:00:00 "${rich[@]}" --out "$out/first-start-$size.png"
  r --local 2026-12-14T21:00:00 --mode 21 "${rich[@]}" --out "$out/orion-lines-$size.png"
  r --local 2026-12-14T23:00:00 --mode 22 --object M42 --zoom 200 "${messier[@]}" --out "$out/zoom-m42-$size.png"
  r --local 2026-12-14T21:00:00 --mode 22 --object M31 --zoom 250 "${messier[@]}" --out "$out/zoom-m31-$size.png"
  r --local 2026-12-14T19:00:00 --mode 22 --object Sadr --zoom 200 "${messier[@]}" --out "$out/zoom-sadr-$size.png"
  # A 10 mm eyepiece of 52 degrees in a 1200 mm telescope: 120x, 0.43 degrees.
  r --local 2026-12-15T02:00:00 --mode 22 --object Jupiter --view-width 0.43 --out "$out/jupiter-10mm-$size.png"
  r --local 2026-12-14T19:00:00 --mode 22 --object Saturn --view-width 0.1 --out "$out/saturn-$size.png"
done
