// SPDX-License-Identifier: MIT
// The end screen: thanks, the maker's address, a count of 15 seconds and a last key.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace picswap {

inline constexpr std::string_view kMakerName = "ORVANDELHOLM SOFTWARE";
inline constexpr std::string_view kAddressLines[3] = {
    "14 EXAMPLE LANE      ",
    "SAMPLETON  EX1 2AB   ",
    "NOWHERELAND          ",
};
inline constexpr std::string_view kAccountLine = "FORUM: ORVANDELHOLM SW";
inline constexpr std::string_view kMailLine = "EMAIL: orvandelholm@example.org";

// Never returns: ends the program with status 0 after the last key.
[[noreturn]] void EndScreen(Pc& pc);

// Whole seconds of a clock reading, a half going to the even neighbour.
[[nodiscard]] std::int32_t WholeSeconds(float clockSeconds);

}  // namespace picswap
