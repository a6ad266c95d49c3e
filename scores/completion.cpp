// SPDX-License-Identifier: MIT
// The completion of a solved puzzle: fanfare, move count, the player's name and the score line.
#include "scores/completion.h"

#include "board/puzzle_colours.h"
#include "platform/input_waits.h"
#include "scores/name_entry.h"
#include "scores/score_file.h"

namespace picswap {

namespace {

// Four rising runs of ten tones, 100 to 1000 Hz, half a clock tick each.
void PlayFanfare(Pc& pc) {
  for (int pass = 0; pass < 4; ++pass) {
    for (int frequency = 100; frequency <= 1000; frequency += 100) {
      pc.sound.PlayTone(frequency, 0.5F);
    }
  }
}

void PrintAt(Pc& pc, int row, int column, std::string_view text, Separator separator) {
  pc.screen.SetCursor(row, column);
  pc.screen.PrintString(text, separator);
}

void ShowResult(Pc& pc, const GameState& state) {
  pc.screen.SetTextColour(kPromptColour);
  PrintAt(pc, 14, 4, "ENTER NAME, THEN PRESS ANY KEY", Separator::LineEnd);
  PrintAt(pc, 4, 4, "Number of moves: ", Separator::NoSeparator);
  pc.screen.PrintInteger(state.moveCount, Separator::LineEnd);
  PrintAt(pc, 6, 4, "Puzzle: ", Separator::NoSeparator);
  pc.screen.PrintString(state.puzzleName, Separator::LineEnd);
  PrintAt(pc, 8, 4, "Using CHEAT counts as a move.", Separator::LineEnd);
}

}  // namespace

void CompletePuzzle(Pc& pc, const GameState& state) {
  PlayFanfare(pc);
  pc.keyboard.Flush();
  WaitForButtonsUp(pc);
  WaitForKeyOrButton(pc);
  pc.mouse.MouseHide();
  pc.graphics.FillBox(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, 0);
  ShowResult(pc, state);
  pc.screen.SetCursor(10, 4);
  const std::string playerName = EnterName(pc);
  // The same name as start-up and the listing: when the data directory holds the file in two
  // spellings, all three must resolve to one of them, or a new line would never be listed.
  pc.host.UpdateScoreFile([&] {
    AppendScoreLine(pc.files, kScoreFileName, state.puzzleName, playerName, state.moveCount);
  });
  pc.keyboard.Flush();
  WaitForKeyOrButton(pc);
  WaitForButtonsUp(pc);
  pc.graphics.PutBlock(kBoardLeft, kBoardTop, state.solvedImage);
}

}  // namespace picswap
