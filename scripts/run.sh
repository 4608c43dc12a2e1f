#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine and starts the planetarium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/make-data.sh
bash scripts/install-desktop.sh
exec build/src/app/nokra "$@"
