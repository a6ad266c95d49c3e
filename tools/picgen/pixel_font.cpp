// SPDX-License-Identifier: MIT
// A small 5 x 7 capital-letter font of our own for the pictures' captions.
#include "pixel_font.h"

#include <array>
#include <stdexcept>
#include <string>

namespace picswap::picgen {
namespace {

// One glyph's pattern is kGlyphHeight row strings, top row first. Each row has kGlyphWidth
// characters, where '#' is a set dot and anything else is blank.
struct Glyph {
  char letter;
  std::array<const char*, kGlyphHeight> rows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
};
// clang-format on

const Glyph& FindGlyph(char letter) {
  // This is a linear search over the table, which holds only the space, the full stop and the
  // capitals A to Z.
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.letter == letter) return glyph;
  }
  // Any other character, such as a lower-case letter or a digit, throws here. If that happens,
  // ForEachTextPixel has already painted the letters before it.
  throw std::invalid_argument(std::string("no glyph for '") + letter + "'");
}

}  // namespace

int TextWidth(std::string_view text, int scale) {
  if (text.empty()) return 0;
  // Each letter takes kGlyphWidth + 1 dots, and the spacing after the last letter is dropped. For
  // example, "RIREZ" at scale 1 is 5 × 6 − 1 = 29 pixels. The empty case above keeps the result
  // from becoming −scale.
  return static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale - scale;
}

void ForEachTextPixel(std::string_view text, int left, int top, int scale, const DotPainter& paint) {
  int x0 = left;
  // Letters advance by a fixed pitch, so a space costs as much as a letter and nothing is kerned.
  for (const char letter : text) {
    const Glyph& glyph = FindGlyph(letter);
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (glyph.rows[row][column] != '#') continue;
        // Each set dot becomes a scale × scale block. `row` stays the dot row rather than the
        // pixel row, so a gradient spans the whole glyph at any scale.
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) paint(x0 + column * scale + dx, top + row * scale + dy, row);
        }
      }
    }
    x0 += (kGlyphWidth + 1) * scale;
  }
}

}  // namespace picswap::picgen
