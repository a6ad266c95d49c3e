// SPDX-License-Identifier: MIT
// Scrambling: 40 exchanges of two randomly chosen squares, paced by their tones.
#include "board/scramble.h"

#include "board/board_layout.h"
#include "platform/rounding.h"

namespace picswap {

Point BoardPoint(float rx, float ry) {
  return {static_cast<std::int16_t>(RoundHalfEven(rx * 275.0f + 21.0f)),
          static_cast<std::int16_t>(RoundHalfEven(ry * 155.0f + 21.0f))};
}

Point RandomBoardPoint(Random& random) {
  const float rx = random.NextRandom();
  const float ry = random.NextRandom();
  return BoardPoint(rx, ry);
}

// An exchange may pick the same square twice: it reads and draws the block back, changing nothing,
// but still plays its tones and uses its random numbers.
void ScrambleBoard(Pc& pc) {
  for (int exchange = 1; exchange <= kScrambleExchanges; ++exchange) {
    pc.sound.PlayTone(40, 0.5f);
    const Point first = SnapToSquare(RandomBoardPoint(pc.random));
    const SquareImage firstImage = GetSquare(pc, first);
    pc.sound.PlayTone(80, 1);
    const Point second = SnapToSquare(RandomBoardPoint(pc.random));
    const SquareImage secondImage = GetSquare(pc, second);
    PutSquare(pc, first, secondImage);
    PutSquare(pc, second, firstImage);
  }
}

}  // namespace picswap
