#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Builds platform/font.cpp, the 8 x 8 font of the PC character set (code page 437), from the
# public-domain console font Uni2-VGA8 of Debian's console-setup-linux package.
#
#   apt-get download console-setup-linux && dpkg-deb -x console-setup-linux_*.deb pkg
#   python3 tools/font/make_font_table.py pkg/usr/share/consolefonts/Uni2-VGA8.psf.gz \
#       > platform/font.cpp
#
# The console font is indexed by Unicode, so every code of the PC character set is looked up by
# its Unicode character. Some glyphs are derived or drawn here (see DRAWN).
import gzip
import sys

# The pictures the PC shows for the codes 1-31 and 127.
CONTROL_PICTURES = "\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
# The console font has the arrowheads under other code points.
ALTERNATIVES = {"►": "▶", "◄": "◀"}

# Glyphs drawn for this program, in the same two-pixel stroke style ('#' lit): characters the
# console font lacks, and the Greek letters, whose glyphs in the console font's 8-pixel size show
# other characters (box pieces, relations) under the Greek code points.
DRAWN = {
    "α": ["........", "........", ".###.##.", "##.###..", "##..#...", "##.###..",
          ".###.##.", "........"],
    "Γ": ["#######.", "##...##.", "##......", "##......", "##......", "##......",
          "##......", "........"],
    "π": ["........", "#######.", ".##.##..", ".##.##..", ".##.##..", ".##.##..",
          ".##.##..", "........"],
    "Σ": ["#######.", "##...##.", ".##.....", "..##....", ".##.....", "##...##.",
          "#######.", "........"],
    "σ": ["........", "........", ".######.", "##.##...", "##.##...", "##.##...",
          ".###....", "........"],
    "τ": ["........", ".###.##.", "##.###..", "...##...", "...##...", "...##...",
          "...##...", "........"],
    "Φ": ["######..", "..##....", ".####...", "##..##..", "##..##..", ".####...",
          "..##....", "######.."],
    "Θ": ["..###...", ".##.##..", "##...##.", "#######.", "##...##.", ".##.##..",
          "..###...", "........"],
    "Ω": ["..###...", ".##.##..", "##...##.", "##...##.", ".##.##..", ".##.##..",
          "###.###.", "........"],
    "δ": ["..####..", ".##.....", "..##....", ".#####..", "##..##..", "##..##..",
          ".####...", "........"],
    "φ": ["........", "........", ".######.", "##.##.##", "##.##.##", ".######.",
          ".##.....", "##......"],
    "ε": ["..####..", ".##.....", "##......", "#####...", "##......", ".##.....",
          "..####..", "........"],
    "₧": ["####....", "##.##...", "##.##...", "####.#..", "##..###.", "##...#..",
          "##...#..", "##....#."],
    "∞": ["........", "........", ".##.##..", "#..#..#.", "#..#..#.", ".##.##..",
          "........", "........"],
    "∩": ["..###...", ".##.##..", "##...##.", "##...##.", "##...##.", "##...##.",
          "##...##.", "........"],
    "≡": ["........", "#######.", "........", "#######.", "........", "#######.",
          "........", "........"],
}


def pc_character(code):
    """The Unicode character the PC shows for a code of code page 437."""
    if code < 32:
        return CONTROL_PICTURES[code]
    if code == 127:
        return "⌂"
    return bytes([code]).decode("cp437")


def load_psf1(path):
    """Glyphs of a PSF1 font and its Unicode table (character -> glyph index)."""
    data = gzip.open(path).read()
    if data[0:2] != b"\x36\x04":
        raise SystemExit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != 8 or not mode & 2:
        raise SystemExit(f"{path}: need an 8-pixel font with a Unicode table")
    count = 512 if mode & 1 else 256
    glyphs = [list(data[4 + i * 8:4 + (i + 1) * 8]) for i in range(count)]
    # Each glyph's entry lists single characters, then optional sequences (each led by FFFE),
    # and ends with FFFF. Only the single characters are used.
    table = {}
    position, index, in_sequences = 4 + count * 8, 0, False
    while index < count:
        value = int.from_bytes(data[position:position + 2], "little")
        position += 2
        if value == 0xFFFF:
            index, in_sequences = index + 1, False
        elif value == 0xFFFE:
            in_sequences = True
        elif not in_sequences:
            table.setdefault(chr(value), index)
    return glyphs, table


def mirrored(glyph):
    return [int(format(row, "08b")[::-1], 2) for row in glyph]


def drawn(rows):
    return [int(row.replace("#", "1").replace(".", "0"), 2) for row in rows]


def glyph_for(code, glyphs, table):
    if code in (0, 32, 255):
        return [0] * 8  # blanks
    character = pc_character(code)
    if character in DRAWN:
        return drawn(DRAWN[character])
    if character == "⌐":
        return mirrored(glyphs[table["¬"]])
    character = ALTERNATIVES.get(character, character)
    if character not in table:
        raise SystemExit(f"no glyph for code {code} ({character!r})")
    return glyphs[table[character]]


def main():
    glyphs, table = load_psf1(sys.argv[1])
    print("// SPDX-License-Identifier: MIT")
    print("// The 8 x 8 font of the PC character set (code page 437), all 256 codes.")
    print("//")
    print("// Generated by tools/font/make_font_table.py from the console font Uni2-VGA8 of Debian's")
    print("// console-setup-linux package (public domain); origin and licence in")
    print("// platform/FONT-LICENSE.md. Codes 158, 169 and 224-240 except 225 and 230 were drawn or")
    print("// derived here.")
    print('#include "platform/font.h"')
    print()
    print("namespace picswap {")
    print()
    print("namespace {")
    print()
    print("constexpr std::array<Glyph, 256> kFont = {{")
    for code in range(256):
        rows = ", ".join(f"0x{row:02X}" for row in glyph_for(code, glyphs, table))
        shown = pc_character(code)
        label = f"U+{ord(shown):04X}" if code else "blank"
        print(f"    {{{rows}}},  // {code:3d} {label}")
    print("}};")
    print()
    print("}  // namespace")
    print()
    print("const std::array<Glyph, 256>& Font8x8() { return kFont; }")
    print()
    print("}  // namespace picswap")


if __name__ == "__main__":
    main()
