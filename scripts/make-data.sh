#!/usr/bin/env bash
# Builds the data files into the default data folder, where the planetarium
# looks for them: $XDG_DATA_HOME/nokra (normally ~/.local/share/nokra).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${XDG_DATA_HOME:-$HOME/.local/share}/nokra"
# Without NOKRA_LANG the catalogue has Japanese names and the English names
# lie beside it, so the window shows the desktop's language; NOKRA_LANG=ja or
# en builds a catalogue of that language alone.
if [ -n "${NOKRA_LANG:-}" ]; then
  build/tools/mkdata/nokra-mkdata --out "$folder" --lang "$NOKRA_LANG"
else
  build/tools/mkdata/nokra-mkdata --out "$folder"
fi
