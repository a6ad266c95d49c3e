// SPDX-License-Identifier: MIT
// A puzzle: its start, and the loop that polls the keyboard and the mouse until the player leaves
// or solves the board.
#include "board/play_loop.h"

#include <optional>

#include "board/board_layout.h"
#include "board/cheat_view.h"
#include "board/exit_prompt.h"
#include "board/puzzle_colours.h"
#include "board/puzzle_picture.h"
#include "board/scramble.h"
#include "board/square_move.h"
#include "platform/input_waits.h"

namespace picswap {

namespace {

// One move and the solved test after it; the end when the move solved the board, which the flow
// above then completes.
std::optional<PuzzleEnd> MakeMove(Pc& pc, GameState& state) {
  const PickedSquare picked = PickSquare(pc, state);
  WaitForButtonsUp(pc);
  PreviewDrop(pc, state, picked.image);
  pc.sound.PlayTone(80, 6);
  DropSquare(pc, picked);
  if (BoardIsSolved(pc, state)) {
    return PuzzleEnd::Solved;
  }
  pc.mouse.MouseShow();
  return std::nullopt;
}

std::optional<PuzzleEnd> AskToLeave(Pc& pc, GameState& state) {
  if (ExitPrompt(pc, state) == ExitAnswer::Leave) {
    return PuzzleEnd::LeftAtPrompt;
  }
  return std::nullopt;
}

// Polls until something sends the loop back to its re-entry point (a declined exit prompt, a
// move) or ends the puzzle; returns the end, if any.
std::optional<PuzzleEnd> PollOnce(Pc& pc, GameState& state) {
  for (;;) {
    const std::optional<Key> key = pc.keyboard.PollKey();
    const char character = key ? Keyboard::UpperCase(key->character) : '\0';
    if (character == kEscape) {
      return AskToLeave(pc, state);
    }
    if (character == 'C') {
      CheatView(pc, state);
    }
    if (pc.mouse.MouseButtons() == 0) {
      continue;
    }
    // The second reading decides: the right button alone asks to leave, anything else (left,
    // both, middle, or nothing when the button was let go in between) makes a move.
    if (pc.mouse.MouseButtons() == kRightButton) {
      return AskToLeave(pc, state);
    }
    return MakeMove(pc, state);
  }
}

}  // namespace

PuzzleEnd StartPuzzle(Pc& pc, GameState& state) {
  LoadPuzzlePicture(pc, state);
  pc.screen.SetPaletteEntry(kPromptColour, kPromptColourValue);
  pc.random.SeedRandom(static_cast<double>(pc.clock.ClockSeconds()));
  DrawGrid(pc);
  BuildSampleTable(pc, state);
  ScrambleBoard(pc);
  pc.mouse.MouseSetPosition(5, 5);
  pc.mouse.MouseShow();
  return PlayLoop(pc, state);
}

PuzzleEnd PlayLoop(Pc& pc, GameState& state) {
  const AwaitingInput awaiting(pc.keyboard, AwaitedInput::Board);
  for (;;) {
    // The re-entry point: keys typed during a move or a prompt are dropped, and a button still
    // held from it must be let go first.
    pc.keyboard.Flush();
    WaitForButtonsUp(pc);
    if (const std::optional<PuzzleEnd> end = PollOnce(pc, state)) {
      return *end;
    }
  }
}

}  // namespace picswap
