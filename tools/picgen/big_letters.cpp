// SPDX-License-Identifier: MIT
// The chunky, rounded capitals of the title picture.
#include "big_letters.h"

#include <array>
#include <stdexcept>
#include <string>

namespace picswap::picgen {
namespace {

struct BigGlyph {
  char letter;
  std::array<const char*, kBigLetterRows> rows;  // all rows of one glyph have the same width
};

// Only the letters of the program's name are needed. Strokes are two cells thick.
// clang-format off
constexpr BigGlyph kBigGlyphs[] = {
    {'P', {"######.", "#######", "##...##", "##...##", "#######", "######.", "##.....", "##.....", "##.....", "##....."}},
    {'I', {"######", "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "######", "######"}},
    {'C', {".######", "#######", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "#######", ".######"}},
    {'S', {".######", "#######", "##.....", "##.....", "######.", ".######", ".....##", ".....##", "#######", "######."}},
    {'W', {"##.....##", "##.....##", "##.....##", "##.....##", "##..#..##", "##.###.##", "##.###.##", "#########", "####.####", "###...###"}},
    {'A', {".#####.", "#######", "##...##", "##...##", "#######", "#######", "##...##", "##...##", "##...##", "##...##"}},
};
// clang-format on

const BigGlyph& FindBigGlyph(char letter) {
  for (const BigGlyph& glyph : kBigGlyphs) {
    if (glyph.letter == letter) return glyph;
  }
  throw std::invalid_argument(std::string("no big glyph for '") + letter + "'");
}

int GlyphColumns(const BigGlyph& glyph) { return static_cast<int>(std::string_view(glyph.rows[0]).size()); }

bool CellSet(const BigGlyph& glyph, int column, int row) {
  if (row < 0 || row >= kBigLetterRows || column < 0 || column >= GlyphColumns(glyph)) return false;
  return glyph.rows[row][column] == '#';
}

// Whether pixel (px, py) of a set cell (0 .. cell-1 each way) survives the rounding of the cell's
// outer corners: a corner is rounded where both cells beside it and the one across it are empty.
bool KeepsPixel(const BigGlyph& glyph, int column, int row, int px, int py, int cell) {
  const int radius = cell - 1;
  for (int sx = -1; sx <= 1; sx += 2) {
    for (int sy = -1; sy <= 1; sy += 2) {
      if (CellSet(glyph, column + sx, row) || CellSet(glyph, column, row + sy) ||
          CellSet(glyph, column + sx, row + sy)) {
        continue;
      }
      // Distance from the centre of the corner's quarter circle, in half pixels.
      const int cx = sx < 0 ? 2 * radius : 2 * (cell - radius);
      const int cy = sy < 0 ? 2 * radius : 2 * (cell - radius);
      const int dx = 2 * px + 1 - cx;
      const int dy = 2 * py + 1 - cy;
      const bool inCorner = (sx < 0 ? dx < 0 : dx > 0) && (sy < 0 ? dy < 0 : dy > 0);
      if (inCorner && dx * dx + dy * dy > 4 * radius * radius) return false;
    }
  }
  return true;
}

}  // namespace

int BigTextWidth(std::string_view text, int cell) {
  int columns = 0;
  for (const char letter : text) columns += GlyphColumns(FindBigGlyph(letter)) + 1;
  return text.empty() ? 0 : (columns - 1) * cell;
}

int AddBigText(Mask& mask, std::string_view text, int left, int top, int cell) {
  int x0 = left;
  for (const char letter : text) {
    const BigGlyph& glyph = FindBigGlyph(letter);
    for (int row = 0; row < kBigLetterRows; ++row) {
      for (int column = 0; column < GlyphColumns(glyph); ++column) {
        if (!CellSet(glyph, column, row)) continue;
        for (int py = 0; py < cell; ++py) {
          for (int px = 0; px < cell; ++px) {
            if (KeepsPixel(glyph, column, row, px, py, cell)) {
              mask.Set(x0 + column * cell + px, top + row * cell + py);
            }
          }
        }
      }
    }
    x0 += (GlyphColumns(glyph) + 1) * cell;
  }
  return x0 - left - cell;
}

}  // namespace picswap::picgen
