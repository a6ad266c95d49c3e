// SPDX-License-Identifier: MIT
// The score file "SCORE.DAT": its creation at start-up and the appending of score lines.
#include "scores/score_file.h"

#include <algorithm>

#include "platform/locked_file.h"
#include "platform/screen.h"
#include "platform/text_file_bytes.h"
#include "scores/append_point.h"

namespace picswap {

namespace {

// A name byte that would end the line (CR) or the text (1Ah) is stored as a blank, so that no
// name can cut the file short. The name entry never lets either through; this keeps any other
// caller from doing so.
std::string StorableName(std::string_view playerName) {
  std::string name(playerName);
  std::replace_if(
      name.begin(), name.end(),
      [](char byte) { return byte == kCarriageReturn || byte == kEndOfText; }, ' ');
  return name;
}

}  // namespace

void CreateScoreFile(const DataFiles& files) {
  LockedFile file(files.Resolve(kScoreFileName));
  file.Close();
}

std::string ScoreLineBytes(std::string_view puzzleName, std::string_view playerName,
                           std::int16_t moveCount) {
  TextFilePrinter printer;
  printer.PrintString(puzzleName, Separator::NextZone);
  printer.PrintString(StorableName(playerName), Separator::NextZone);
  printer.PrintInteger(moveCount, Separator::LineEnd);
  return printer.Bytes();
}

void AppendScoreLine(const DataFiles& files, std::string_view fileName, std::string_view puzzleName,
                     std::string_view playerName, std::int16_t moveCount) {
  // Under the file's lock from here to Close: where the text ends is read after a second instance
  // has finished its own append.
  LockedFile file(files.Resolve(fileName));
  const AppendPlan plan = PlanAppend(file);
  std::string line(plan.endLineFirst ? kLineEnd : "");
  line += ScoreLineBytes(puzzleName, playerName, moveCount);
  AddLine(file, plan, line);
  file.Close();
}

}  // namespace picswap
