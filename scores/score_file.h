// SPDX-License-Identifier: MIT
// The score file "SCORE.DAT": a text file of score lines in print zones, appended to after every
// solved puzzle and read back line by line by the listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data_files.h"
#include "scores/score_reader.h"  // the reading side of the same file

namespace picswap {

inline constexpr std::string_view kScoreFileName = "SCORE.DAT";

// Opens the score file for appending and closes it at once: a missing file is created empty.
void CreateScoreFile(const DataFiles& files);
// Appends one score line: puzzle name, player name, move count in print zones, CR LF.
void AppendScoreLine(const DataFiles& files, std::string_view fileName, std::string_view puzzleName,
                     std::string_view playerName, std::int16_t moveCount);
// The bytes of one score line: the puzzle's name and the player's name each followed by the blanks
// to the next print zone, the move count as it prints, CR LF.
[[nodiscard]] std::string ScoreLineBytes(std::string_view puzzleName, std::string_view playerName,
                                         std::int16_t moveCount);

}  // namespace picswap
