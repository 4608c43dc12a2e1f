#!/usr/bin/env bash
# Installs the npm package whose data the sky files are built from, pinned to
# one version, into build/npm (nothing is committed or fetched by hand).
set -euo pipefail
cd "$(dirname "$0")/.."
version=0.7.35
target=build/npm/node_modules/d3-celestial
if [ ! -f "$target/package.json" ] || ! grep -q "\"version\": \"$version\"" "$target/package.json"; then
  mkdir -p build/npm
  npm install --prefix build/npm --no-save --no-package-lock --no-audit --no-fund --ignore-scripts \
    "d3-celestial@$version"
fi

# OpenNGC (Mattia Verga, CC-BY-SA 4.0) as the SQLite file Debian's kstars-data
# ships: only that one file is taken out of the package (126 MB, with Qt 5
# modules it would pull in), by apt-get download and dpkg-deb -x. A failed
# download stops the set-up here, saying so.
openngc=build/openngc/usr/share/kstars/OpenNGC.kscat
if [ ! -s "$openngc" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # A fresh system may have no package lists yet: read them once and retry.
  if ! (cd "$scratch" && apt-get download kstars-data >&2) \
    && ! ($sudo apt-get update -q >&2 && cd "$scratch" && apt-get download kstars-data >&2); then
    echo "fetch-sources: apt-get download kstars-data failed; the sky data need OpenNGC.kscat from it" >&2
    exit 1
  fi
  deb=$(ls "$scratch"/kstars-data_*.deb)
  mkdir -p build/openngc
  dpkg-deb --fsys-tarfile "$deb" | tar -x -C build/openngc ./usr/share/kstars/OpenNGC.kscat
  if [ ! -s "$openngc" ]; then
    echo "fetch-sources: $deb holds no usr/share/kstars/OpenNGC.kscat" >&2
    exit 1
  fi
  rm -rf "$scratch"
  trap - EXIT
fi

# puppeteer-core for the phone page's test in a real browser (Debian's
# chromium), pinned to a version that runs on Debian 12's Node 18. The test
# is skipped where it cannot be had.
puppeteer=24.43.1
browser_target=build/npm-browser/node_modules/puppeteer-core
if [ ! -f "$browser_target/package.json" ] || ! grep -q "\"version\": \"$puppeteer\"" "$browser_target/package.json"; then
  mkdir -p build/npm-browser
  npm install --prefix build/npm-browser --no-save --no-package-lock --no-audit --no-fund --ignore-scripts \
    "puppeteer-core@$puppeteer" || echo "fetch-sources: puppeteer-core could not be installed; the browser test is skipped" >&2
fi
