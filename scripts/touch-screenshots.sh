#!/bin/bash
# Pictures of every dialog on the 7-inch panel (800x480) and of the lists,
# the plan, the options and the equipment turned (480x800), into
# docs/screenshots/touch/, from the screen-fit test run on offscreen screens
# of those sizes. Run from the repository root after building in build/.
set -euo pipefail
out=docs/screenshots/touch
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for screen in 800x480 480x800; do
  (cd build/tests/app && NOKRA_SCREENSHOTS="$scratch" \
    QT_QPA_PLATFORM="offscreen:configfile=$PWD/../../../tests/app/screens/$screen.json" \
    ./screen_fit_tests --gtest_filter='ScreenFitTest.*' >/dev/null 2>&1)
done
rm -rf "$out" && mkdir -p "$out"
cp "$scratch"/800x480-*.png "$out"/
for name in lists lists-2 options options-2 options-3 options-4 options-5 equipment; do
  cp "$scratch/480x800-$name.png" "$out"/
done
ls "$out"
