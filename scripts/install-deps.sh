#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Nokra needs.
# Idempotent: packages already present are left as they are.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-websockets-dev libqrencode-dev libssl-dev zlib1g-dev
  dbus libglib2.0-bin
  libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fontconfig locales-all
  xplanet nlohmann-json3-dev
  scdoc dpkg-dev file lintian appstream desktop-file-utils
  libindi-dev indi-bin
  libgeonames-dev libgps-dev libnova-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  clang-format clang-tidy
  libqt6sql6-sqlite
  chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  # xplanet only for its Bright Star Catalogue file: no recommended extras.
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# npm for the d3-celestial catalogue data (Debian's nodejs and npm unless a
# Node.js with npm is already installed).
if ! command -v npm >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends nodejs npm
fi
