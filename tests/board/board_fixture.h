// SPDX-License-Identifier: MIT
// A machine in the 256-colour mode with a test picture on the board whose squares all differ.
#pragma once

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "board/game_state.h"
#include "platform/pc.h"
#include "support/fake_host.h"

namespace picswap::testing {

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() {
    AllocateBoardBuffers(state);
    pc.screen.SetScreenMode(ScreenMode::Graphics);
  }

  // Gives square (c, r) its own colour (1 + 8c + r) and a diagonal stripe of colour 200, so its
  // sample point and its content identify it.
  void PaintNumberedSquares() {
    for (int c = 0; c < kBoardColumns; ++c) {
      for (int r = 0; r < kBoardRows; ++r) {
        const int x = kBoardLeft + kSquarePitch * c;
        const int y = kBoardTop + kSquarePitch * r;
        pc.graphics.FillBox(x, y, x + kSquarePitch, y + kSquarePitch, 1 + 8 * c + r);
        for (int d = 3; d < kSquarePitch; ++d) {
          pc.video.Pixel(x + d, y + (d * 7 + c) % 19 + 1) = 200;
        }
      }
    }
  }

  // The square (as its number 1-112) shown at the corner, read from the pixel at corner + (2, 2).
  [[nodiscard]] int SquareAt(int corner_x, int corner_y) const {
    return pc.video.Pixel(corner_x + 2, corner_y + 2);
  }

  FakeHost host;
  Pc pc{host, DataFiles(".")};
  GameState state;
};

}  // namespace picswap::testing
