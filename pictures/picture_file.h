// SPDX-License-Identifier: MIT
// Picture files: a 7-byte header (marker, segment, offset, length) and a memory image of the
// screen.
#pragma once

#include <string_view>

#include "pictures/picture_bytes.h"
#include "platform/pc.h"

namespace picswap {

// Loads the named picture file onto the screen at the address its header gives.
void LoadPicture(Pc& pc, std::string_view fileName);

}  // namespace picswap
