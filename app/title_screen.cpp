// SPDX-License-Identifier: MIT
// The title and instruction screen shown at the menu.
#include "app/title_screen.h"

#include "platform/colours.h"

namespace picswap {

namespace {

void PrintLine(Pc& pc, std::string_view text) { pc.screen.PrintString(text, Separator::LineEnd); }

}  // namespace

void TitleScreen(Pc& pc, GameState& state) {
  Screen& screen = pc.screen;
  screen.ResetPalette();
  state.moveCount = 0;
  screen.SetCursor(1, 1);
  screen.SetTextColour(colour::kBlue);
  PrintLine(pc, kTitleLine1);
  PrintLine(pc, kTitleLine2);
  PrintLine(pc, "");
  screen.SetTextColour(colour::kGreen);
  PrintLine(pc, "   USE LEFT BUTTON TO SWAP SQUARES");
  screen.SetTextColour(colour::kCyan);
  PrintLine(pc, "");
  PrintLine(pc, "  USE [C] TO CHEAT  [S] FOR  SCORES");
  screen.SetTextColour(colour::kRed);
  PrintLine(pc, "");
  PrintLine(pc, "     RIGHT BUTTON TO EXIT PUZZLE");
  screen.SetTextColour(colour::kMagenta);
  screen.SetCursor(17, 1);
  PrintLine(pc, "           PRESS ANY KEY ");
  screen.SetTextColour(colour::kLightCyan);
  PrintLine(pc, "");
  PrintLine(pc, "        PRESS ESCAPE TO EXIT");
  screen.SetTextColour(colour::kBrown);
  screen.SetCursor(23, 1);
  PrintLine(pc, " QUENTARIBOL, ORVANDELHOLM SOFTWARE");
  // Row 24 is the last row of the text window until the first score listing: a line end here
  // would scroll the whole screen, so the contact line stays open.
  screen.SetCursor(24, 1);
  screen.PrintString(kContactLine, Separator::NoSeparator);
  pc.keyboard.Flush();
}

}  // namespace picswap
