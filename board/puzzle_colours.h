// SPDX-License-Identifier: MIT
// The colour of the texts shown over the board: the exit prompt and the completion.
#pragma once

#include <cstdint>

#include "platform/colours.h"

namespace picswap {

// Palette entry 250, which the puzzle's start sets to red 49, green 59, blue 56.
inline constexpr int kPromptColour = 250;
inline constexpr std::int32_t kPromptColourValue = PaletteValue(49, 59, 56);

}  // namespace picswap
