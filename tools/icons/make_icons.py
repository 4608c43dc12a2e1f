#!/usr/bin/env python3
"""Writes the 16x16 tool bar images of Nokra as SVG files, one per command,
and the Qt resource file that lists them. Each image is a rounded tile in
the colour of its command group with a short glyph; being vectors, they stay
crisp at any scale. Run from the repository root:
    python3 tools/icons/make_icons.py
"""
import os

OUT = "src/frame/icons"

GROUPS = {
    "screen": "#2456a6", "direction": "#1d7f7a", "display": "#6a3d9a",
    "colour": "#b02a2a", "time": "#2f7d32", "scope": "#c46a00",
    "tap": "#7a5230", "frame": "#555555", "tools": "#333a4d",
}

# command: (group, glyph)
ICONS = {
    32801: ("screen", "◎"), 32810: ("screen", "☉"), 32806: ("screen", "★"), 32797: ("screen", "▲"),
    32934: ("screen", "⌒"), 32860: ("screen", "＋"), 32826: ("screen", "今"),
    32796: ("direction", "E"), 32798: ("direction", "S"), 32799: ("direction", "W"), 32800: ("direction", "N"),
    32805: ("direction", "90"), 32846: ("direction", "60"), 32847: ("direction", "45"), 32848: ("direction", "30"),
    32879: ("direction", "←"), 32880: ("direction", "→"), 32881: ("direction", "↑"), 32882: ("direction", "↓"),
    32883: ("direction", "＋"), 32884: ("direction", "－"), 32862: ("direction", "ナ"),
    32789: ("display", "名"), 32822: ("display", "絵"), 32840: ("display", "線"), 32808: ("display", "地"),
    32811: ("display", "赤"), 32812: ("display", "M"), 32856: ("display", "登"), 32917: ("display", "M#"),
    32918: ("display", "★名"), 32921: ("display", "M▣"), 32922: ("display", "×"), 32923: ("display", "☾"),
    32924: ("display", "☀"), 32925: ("display", "♃"), 32926: ("display", "♃名"), 32928: ("display", "▭"),
    32936: ("display", "地!"), 32779: ("display", "極"), 32863: ("display", "黄"), 32961: ("display", "川"),
    32857: ("colour", "R"), 32858: ("colour", "白"), 32807: ("colour", "黒"), 32791: ("colour", "C"),
    32790: ("colour", "大"), 32813: ("colour", "明"), 32814: ("colour", "青"), 32823: ("colour", "色"),
    32911: ("colour", "S-"), 32912: ("colour", "S+"), 32913: ("colour", "A+"), 32914: ("colour", "A-"),
    32919: ("colour", "等-"), 32920: ("colour", "等+"), 32941: ("colour", "光+"), 32942: ("colour", "光-"),
    32777: ("time", "今"), 32778: ("time", "自"), 32875: ("time", "▶"), 32876: ("time", "⏱"),
    32776: ("time", "日"), 32929: ("time", "+1h"), 32930: ("time", "-1h"), 32931: ("time", "+10"),
    32932: ("time", "-10"),
    32873: ("scope", "望"), 32868: ("scope", "制"), 32887: ("scope", "東"), 32890: ("scope", "西"),
    32891: ("scope", "北"), 32892: ("scope", "南"), 32888: ("scope", "速"), 32889: ("scope", "遅"),
    32780: ("scope", "昼"),
    32835: ("tap", "絵"), 32836: ("tap", "名"), 32841: ("tap", "線"), 32842: ("tap", "方"),
    32821: ("tap", "表"), 32851: ("tap", "登"), 32871: ("tap", "望"),
    32830: ("frame", "≡"), 32878: ("frame", "▼"), 32910: ("frame", "▷"), 32916: ("frame", "◁"),
    32908: ("frame", "・"),
    57664: ("tools", "?"), 32944: ("tools", "検"), 32774: ("tools", "場"), 32775: ("tools", "設"),
    32838: ("tools", "座"), 32970: ("tools", "名"),
}

# The glyphs an English window shows where the images above carry Japanese
# (written into en/).
ENGLISH = {
    32826: "Td", 32860: "+", 32883: "+", 32884: "-", 32862: "Nv",
    32789: "Nm", 32822: "Fg", 32840: "Ln", 32808: "Gd", 32811: "EQ", 32856: "U", 32918: "★N",
    32926: "♃N", 32936: "G!", 32779: "P", 32863: "EC", 32961: "MW",
    32858: "WB", 32807: "BW", 32790: "Sz", 32813: "Br", 32814: "B", 32823: "Col",
    32919: "m-", 32920: "m+", 32941: "L+", 32942: "L-",
    32777: "Now", 32778: "Au", 32776: "D/T",
    32873: "Tel", 32868: "TSC", 32887: "E", 32890: "W", 32891: "N", 32892: "S", 32888: "Hi", 32889: "Lo",
    32780: "Day",
    32835: "Fg", 32836: "Nm", 32841: "Ln", 32842: "Dir", 32821: "Vw", 32851: "U", 32871: "Tel",
    32908: "·", 32944: "Src", 32774: "Loc", 32775: "Set", 32838: "Cn", 32970: "Fnd",
}


def svg(colour, glyph):
    size = 11 if len(glyph) == 1 else 8 if len(glyph) == 2 else 6
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
        f'  <rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="{colour}" stroke="#000" stroke-opacity="0.35"/>\n'
        f'  <text x="8" y="{8 + size * 0.36:.1f}" font-family="IPAPGothic, sans-serif" font-size="{size}" font-weight="bold" '
        f'fill="#fff" text-anchor="middle">{glyph}</text>\n'
        '</svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for command, (group, glyph) in sorted(ICONS.items()):
        with open(os.path.join(OUT, f"{command}.svg"), "w", encoding="utf-8") as f:
            f.write(svg(GROUPS[group], glyph))
    os.makedirs(os.path.join(OUT, "en"), exist_ok=True)
    for command, glyph in sorted(ENGLISH.items()):
        with open(os.path.join(OUT, "en", f"{command}.svg"), "w", encoding="utf-8") as f:
            f.write(svg(GROUPS[ICONS[command][0]], glyph))
    with open(os.path.join(OUT, "icons.qrc"), "w", encoding="utf-8") as f:
        f.write('<RCC>\n  <qresource prefix="/icons">\n')
        for command in sorted(ICONS):
            f.write(f'    <file>{command}.svg</file>\n')
        for command in sorted(ENGLISH):
            f.write(f'    <file>en/{command}.svg</file>\n')
        f.write('    <file>nokra.svg</file>\n')
        f.write('  </qresource>\n</RCC>\n')
    # The application icon.
    with open(os.path.join(OUT, "nokra.svg"), "w", encoding="utf-8") as f:
        f.write(
            '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            '  <circle cx="32" cy="32" r="30" fill="#0b1a3a" stroke="#6f8fd0" stroke-width="2"/>\n'
            '  <polyline points="14,40 24,22 34,30 46,16" fill="none" stroke="#9fb8ff" stroke-width="1.5"/>\n'
            '  <circle cx="14" cy="40" r="3" fill="#fff"/><circle cx="24" cy="22" r="2.5" fill="#fff"/>\n'
            '  <circle cx="34" cy="30" r="2" fill="#fff"/><circle cx="46" cy="16" r="3.5" fill="#ffe9a0"/>\n'
            '  <circle cx="44" cy="44" r="6" fill="#e8e2c8"/><circle cx="47" cy="42" r="5.5" fill="#0b1a3a"/>\n'
            '</svg>\n')


if __name__ == "__main__":
    main()
