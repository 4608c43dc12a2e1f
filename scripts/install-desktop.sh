#!/usr/bin/env bash
# Puts Nokra into the desktop's application menu: the desktop entry and the
# application icon in the user's XDG folders, pointing at this build.
set -euo pipefail
cd "$(dirname "$0")/.."
share="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$share/applications" "$share/icons/hicolor/scalable/apps"
# Entries of earlier set-ups had the short name.
rm -f "$share/applications/nokra.desktop" "$share/icons/hicolor/scalable/apps/nokra.svg"
sed "s|@NOKRA_BINARY@|$PWD/build/src/app/nokra|" src/app/org.kov.Nokra.desktop > "$share/applications/org.kov.Nokra.desktop"
cp src/frame/icons/nokra.svg "$share/icons/hicolor/scalable/apps/org.kov.Nokra.svg"
