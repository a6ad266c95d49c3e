// SPDX-License-Identifier: MIT
// The colours the display loads when it enters the 256-colour mode.
#pragma once

#include <array>

#include "platform/video_state.h"

namespace picswap {

// The 256 register values of the standard default palette of the 320 x 200 x 256 mode.
[[nodiscard]] const std::array<Rgb6, 256>& DefaultPalette();

// The 16 colours of the text mode, as register values (the first 16 entries of the default
// palette).
[[nodiscard]] Rgb6 TextModeColour(int index);

}  // namespace picswap
