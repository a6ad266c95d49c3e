// SPDX-License-Identifier: MIT
// The score file "SCORE.DAT": a text file of score lines in print zones, appended to after every
// solved puzzle and read back line by line by the listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data_files.h"

namespace picswap {

inline constexpr std::string_view kScoreFileName = "SCORE.DAT";

// Opens the score file for appending and closes it at once: a missing file is created empty.
void CreateScoreFile(const DataFiles& files);
// Appends one score line: puzzle name, player name, move count in print zones, CR LF.
void AppendScoreLine(const DataFiles& files, std::string_view fileName, std::string_view puzzleName,
                     std::string_view playerName, std::int16_t moveCount);

}  // namespace picswap
