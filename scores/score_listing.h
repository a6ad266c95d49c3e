// SPDX-License-Identifier: MIT
// The score listing: every line of the score file and the line with the lowest move count.
#pragma once

#include "platform/pc.h"

namespace picswap {

// Lists the score file on the default palette and shows its lowest move count.
void ShowScores(Pc& pc);

}  // namespace picswap
