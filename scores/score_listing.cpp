// SPDX-License-Identifier: MIT
// The score listing: every line of the score file and the line with the lowest move count.
#include "scores/score_listing.h"

#include <optional>

#include "platform/colours.h"
#include "scores/score_file.h"

namespace picswap {

namespace {

constexpr int kHeaderColour = colour::kYellow;
constexpr int kNoticeColour = colour::kWhite;
constexpr int kLowestColour = colour::kLightMagenta;
constexpr int kFirstLineColour = colour::kLightCyan;
constexpr int kSecondLineColour = colour::kLightRed;
constexpr std::int64_t kLinesPerPage = 15;

// The first line with the lowest move count. Lines without a number never count, and a count of
// any size is compared exactly, so no line can end the listing by its count.
class LowestScore {
 public:
  void Offer(const ListedLine& line, std::int64_t position) {
    if (line.moveCount && (!lowest_ || IsLower(*line.moveCount, *lowest_))) {
      lowest_ = line.moveCount;
      linePosition_ = position;
    }
  }
  [[nodiscard]] bool Found() const { return lowest_.has_value(); }
  [[nodiscard]] std::int64_t LinePosition() const { return linePosition_; }

 private:
  std::optional<ListedMoveCount> lowest_;
  std::int64_t linePosition_ = 0;
};

// Draws every byte of the line as its glyph (a name may hold control characters), then ends the
// line.
void PrintListedLine(Screen& screen, const std::string& text) {
  for (const char character : text) {
    screen.WriteCharacter(static_cast<std::uint8_t>(character));
  }
  screen.LineFeed();
}

void PauseForMore(Pc& pc) {
  pc.screen.SetTextColour(kNoticeColour);
  pc.screen.PrintString("PRESS ANY KEY FOR MORE ...", Separator::LineEnd);
  pc.keyboard.Flush();
  pc.keyboard.WaitForKeyPress();
}

// Lists every line of the text; returns how many there were.
std::int64_t ListLines(Pc& pc, ScoreFileReader& reader, LowestScore& lowest) {
  std::int64_t lineCount = 0;
  while (!reader.EndOfText()) {
    pc.screen.SetTextColour(lineCount % 2 == 0 ? kFirstLineColour : kSecondLineColour);
    const std::int64_t position = reader.Position();
    const ListedLine line = reader.ReadLine();
    PrintListedLine(pc.screen, line.text);
    lowest.Offer(line, position);
    ++lineCount;
    if (lineCount % kLinesPerPage == 0) {
      PauseForMore(pc);
    }
  }
  return lineCount;
}

void ShowLowest(Pc& pc, ScoreFileReader& reader, std::int64_t position) {
  reader.Seek(position);
  const ListedLine line = reader.ReadLine();
  pc.screen.PrintString("", Separator::LineEnd);
  pc.screen.PrintString("      LOWEST SCORE TO DATE", Separator::LineEnd);
  pc.screen.PrintString("    (FIRST WHITH THIS SCORE)", Separator::LineEnd);
  pc.screen.SetTextColour(kLowestColour);
  PrintListedLine(pc.screen, line.text);
  pc.screen.PrintString("", Separator::LineEnd);
}

}  // namespace

void ShowScores(Pc& pc) {
  pc.screen.ResetPalette();
  pc.screen.ClearScreen();
  pc.screen.SetTextColour(kHeaderColour);
  pc.screen.PrintString("PUZZLE        NAME         MOVES", Separator::LineEnd);
  pc.screen.SetTextWindow(2, 25);
  ScoreFileReader reader(pc.files, kScoreFileName);
  LowestScore lowest;
  const std::int64_t lineCount = ListLines(pc, reader, lowest);
  pc.screen.SetTextColour(kNoticeColour);
  if (lineCount > 1 && lowest.Found()) {
    ShowLowest(pc, reader, lowest.LinePosition());
  }
  reader.Close();
  pc.screen.SetTextColour(kHeaderColour);
  pc.screen.PrintString("     END OF LIST OF SCORES", Separator::LineEnd);
  pc.screen.SetTextColour(kNoticeColour);
  pc.screen.PrintString("        PRESS ANY KEY", Separator::LineEnd);
  pc.keyboard.Flush();
  pc.keyboard.WaitForKeyPress();
  pc.screen.ResetTextWindow();
}

}  // namespace picswap
