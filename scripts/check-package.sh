#!/usr/bin/env bash
# Unpacks a Nokra package into a temporary root (dpkg -x) and checks that its
# files are where the desktop, man and the program look for them, and that
# the installed programs run on the installed data.
#   scripts/check-package.sh build/nokra_0.1_amd64.deb
set -euo pipefail
deb="$(realpath "$1")"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
fail() { echo "check-package: $*" >&2; exit 1; }

for file in \
    usr/bin/nokra usr/bin/nokra-cli usr/bin/nokra-mkdata \
    usr/share/applications/org.kov.Nokra.desktop \
    usr/share/metainfo/org.kov.Nokra.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.kov.Nokra.svg \
    usr/share/man/man1/nokra.1.gz usr/share/man/man1/nokra-cli.1.gz usr/share/man/man1/nokra-mkdata.1.gz \
    usr/share/nokra/nokra.dat usr/share/nokra/nokraline.dat usr/share/nokra/nokraconste.dat \
    usr/share/nokra/Milkey.p92 usr/share/nokra/nokramilky.dat usr/share/nokra/nokradeep.dat \
    usr/share/nokra/nokranames_en.txt usr/share/nokra/nokrasizes.txt usr/share/nokra/nokradesig.txt \
    usr/share/nokra/translations/nokra_en.qm \
    usr/share/doc/nokra/copyright usr/share/doc/nokra/changelog.gz \
    usr/lib/systemd/user/nokra-serve.service; do
  [ -s "$root/$file" ] || fail "missing $file"
done
# The sky data were made with OpenNGC: its position angles are in the sizes file.
awk -F'\t' 'NR > 2 && NF == 4 && $4 != "-"' "$root/usr/share/nokra/nokrasizes.txt" | grep -q . \
  || fail "usr/share/nokra/nokrasizes.txt has no position angle: the data were built without OpenNGC"
for size in 16 22 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.kov.Nokra.png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $size is not a ${size}x${size} PNG"
done
grep -q '^Exec=nokra$' "$root/usr/share/applications/org.kov.Nokra.desktop" || fail "desktop entry does not start nokra"
grep -q '^Icon=org.kov.Nokra$' "$root/usr/share/applications/org.kov.Nokra.desktop" || fail "desktop entry names another icon"
grep -q '^ExecStart=/usr/bin/nokra-cli serve' "$root/usr/lib/systemd/user/nokra-serve.service" \
  || fail "the phone remote's unit does not start nokra-cli serve"
for page in nokra nokra-cli nokra-mkdata; do
  zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q '^\.TH' || fail "$page.1 is not a manual page"
done

# The installed programs, with a home of their own: the data come from the
# package because the user's data folder is empty.
home="$root/home"
mkdir -p "$home"
run() { env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" \
        XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen "$@"; }
for program in nokra nokra-cli nokra-mkdata; do
  run "$root/usr/bin/$program" --version | grep -q "^$program " || fail "$program --version"
  run "$root/usr/bin/$program" --help | grep -q "usage" || fail "$program --help"
done
run "$root/usr/bin/nokra-cli" render --out "$root/sky.png" --size 240x240 --local 2003-03-21T21:00:00 \
  || fail "nokra-cli render does not find the installed data"
file "$root/sky.png" | grep -q "PNG image data, 240 x 240" || fail "render made no picture"
echo "check-package: $(basename "$deb") is complete"
