// SPDX-License-Identifier: MIT
// The game's icon: a corner of the puzzle board with one square picked up, as in play.
#include "icon_layout.h"

#include "board/board_geometry.h"

namespace picswap::icon {
namespace {

// The piece shown: 3 x 3 squares, each 19 pixels between 1-pixel grid lines.
constexpr int kSquares = 3;
constexpr int kPieceSize = kSquares * kSquarePitch + 1;  // grid lines on both outer edges
// The tree and the house by the lake, with a piece of red roof to lift: warm colours that stay
// readable at small sizes.
constexpr int kFirstColumn = 10;
constexpr int kFirstRow = 4;
// The piece loses a strip on its left and bottom, as if cut from a larger board, to make room for
// the lifted square to float clear of its home.
constexpr int kCut = 7;
constexpr int kShownSize = kPieceSize - kCut;
constexpr int kLift = 10;
// Where the piece's first square (uncut) would sit in the icon.
constexpr int kPieceX = -kCut;
constexpr int kPieceY = kLift;
constexpr int kShadowOffset = 2;
constexpr std::uint8_t kShadowAlpha = 110;

const Rgba kBlack{0, 0, 0, 255};

// Porter-Duff "over": src on top of dst, in whole numbers so the output never varies.
Rgba Over(Rgba src, Rgba dst) {
  const int sa = src.alpha;
  const int da = dst.alpha * (255 - sa) / 255;
  const int outAlpha = sa + da;
  if (outAlpha == 0) return {};
  auto mix = [&](int s, int d) {
    return static_cast<std::uint8_t>((s * sa + d * da + outAlpha / 2) / outAlpha);
  };
  return {mix(src.red, dst.red), mix(src.green, dst.green), mix(src.blue, dst.blue),
          static_cast<std::uint8_t>(outAlpha)};
}

// Copies a width x height part of the board, local (sx, sy) from the piece's first square, to
// (dx, dy) in the icon, with the grid lines in black.
void CopyBoard(const RgbaImage& screen, int sx, int sy, int width, int height, RgbaImage& icon,
               int dx, int dy) {
  const int left = kBoardLeft + kFirstColumn * kSquarePitch;
  const int top = kBoardTop + kFirstRow * kSquarePitch;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!icon.Contains(dx + x, dy + y)) continue;
      const bool line = OnBoardGrid(left + sx + x, top + sy + y);
      icon.At(dx + x, dy + y) = line ? kBlack : screen.At(left + sx + x, top + sy + y);
    }
  }
}

void Fill(RgbaImage& icon, int left, int top, int size, Rgba colour) {
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) {
      if (icon.Contains(x, y)) icon.At(x, y) = Over(colour, icon.At(x, y));
    }
  }
}

}  // namespace

RgbaImage DrawMasterIcon(const RgbaImage& puzzleScreen) {
  RgbaImage icon(kMasterSize, kMasterSize);
  CopyBoard(puzzleScreen, kCut, 0, kShownSize, kShownSize, icon, kPieceX + kCut, kPieceY);
  // The picked square: its home turns black, the square itself hovers up and to the right.
  const int homeX = kPieceX + (kSquares - 1) * kSquarePitch;
  const int homeY = kPieceY;
  Fill(icon, homeX + 1, homeY + 1, kSquarePitch - 1, kBlack);
  const int liftedX = homeX + kLift;
  const int liftedY = homeY - kLift;
  Fill(icon, liftedX + kShadowOffset, liftedY + kShadowOffset, kSquarePitch + 1,
       {0, 0, 0, kShadowAlpha});
  CopyBoard(puzzleScreen, (kSquares - 1) * kSquarePitch, 0, kSquarePitch + 1, kSquarePitch + 1,
            icon, liftedX, liftedY);
  return icon;
}

}  // namespace picswap::icon
