// SPDX-License-Identifier: MIT
// The title and instruction screen shown at the menu.
#pragma once

#include <string_view>

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

inline constexpr std::string_view kTitleLine1 = "               PICSWAP";
inline constexpr std::string_view kTitleLine2 = "      THE PICTURE SWAPPING PUZZLE";
// The maker's contact line: two blanks and an electronic-mail address, 32 characters.
inline constexpr std::string_view kContactLine = "  MAIL: orvandelholm@example.org";
static_assert(kContactLine.size() == 32);

// Draws the title texts in the default colours over the cleared screen, resets the move count and
// discards every key typed so far.
void TitleScreen(Pc& pc, GameState& state);

}  // namespace picswap
