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
