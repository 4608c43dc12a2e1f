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
