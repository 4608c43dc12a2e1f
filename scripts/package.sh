#!/usr/bin/env bash
# Builds Nokra's Debian package, build/nokra_VERSION_ARCH.deb, with CPack
# (dependencies from dpkg-shlibdeps, the sky data inside), and checks it with
# lintian, appstreamcli and desktop-file-validate. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >&2
cd build
rm -f nokra_*.deb
cpack -G DEB >&2
deb="$PWD/$(ls nokra_*.deb)"
# lintian warns that it runs as root in containers; only errors fail.
lintian --fail-on error "$deb" >&2
appstreamcli validate --no-net packaging/org.kov.Nokra.metainfo.xml >&2
desktop-file-validate packaging/org.kov.Nokra.desktop >&2
echo "$deb"
