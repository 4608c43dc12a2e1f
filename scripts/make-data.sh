#!/usr/bin/env bash
# Builds the data files into the default data folder, where the planetarium
# looks for them: $XDG_DATA_HOME/nokra (normally ~/.local/share/nokra).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${XDG_DATA_HOME:-$HOME/.local/share}/nokra"
build/tools/mkdata/nokra-mkdata --out "$folder" --lang "${NOKRA_LANG:-ja}"
