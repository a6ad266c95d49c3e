// SPDX-License-Identifier: MIT
// The menu: the title screen and one key, leading to the scores, the leave prompt or a puzzle.
#include "app/menu_loop.h"

#include "app/leave_prompt.h"
#include "app/title_screen.h"
#include "board/play_loop.h"
#include "scores/completion.h"
#include "scores/score_listing.h"

namespace picswap {

namespace {

// What the menu does after one key.
enum class MenuNext {
  TitleEntry,  // draw the title screen afresh, then read a key
  KeyEntry,    // read the next key without redrawing
};

MenuNext HandleMenuKey(Pc& pc, GameState& state, char menuKey) {
  state.puzzleName = "RIREZ";
  if (Keyboard::UpperCase(menuKey) == 'S') {
    ShowScores(pc);
    pc.screen.ClearScreen();
    return MenuNext::TitleEntry;
  }
  if (menuKey == kEscape) {
    LeavePrompt(pc);
    return MenuNext::KeyEntry;
  }
  // Any other key starts a puzzle; a solved one is completed with the player's name. However it
  // ended, the screen is cleared and the title is drawn afresh.
  if (StartPuzzle(pc, state) == PuzzleEnd::Solved) {
    CompletePuzzle(pc, state);
    pc.mouse.MouseShow();
    pc.screen.ClearScreen();
  }
  return MenuNext::TitleEntry;
}

}  // namespace

void MenuLoop(Pc& pc, GameState& state) {
  for (;;) {
    TitleScreen(pc, state);
    MenuNext next = MenuNext::KeyEntry;
    while (next == MenuNext::KeyEntry) {
      const char menuKey = pc.keyboard.WaitKey(AwaitedInput::MenuKey);
      next = HandleMenuKey(pc, state, menuKey);
    }
  }
}

}  // namespace picswap
