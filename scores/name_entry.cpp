// SPDX-License-Identifier: MIT
// The name entry: prompt, line editing on the screen, field rules and "Redo from start".
#include "scores/name_entry.h"

#include "platform/run_time_error.h"
#include "scores/line_editor.h"
#include "scores/line_input_view.h"
#include "scores/name_field.h"

namespace picswap {

namespace {

// The bell: a short beep that tells a key was refused.
constexpr int kBellFrequency = 800;
constexpr float kBellTicks = 2;

Key WaitForKey(Pc& pc) {
  for (;;) {
    if (const std::optional<Key> key = pc.keyboard.PollKey()) {
      return *key;
    }
  }
}

Screen::CursorShape ShapeFor(const LineEditor& editor) {
  return editor.InsertMode() ? Screen::CursorShape::Insert : Screen::CursorShape::Overwrite;
}

// Ctrl+C typed into the line: the interrupt key's notice, and the program ends.
[[noreturn]] void Break(Pc& pc, LineInputView& view) {
  view.HideCursor();
  pc.RequestBreak();
  pc.CheckInterrupts();
  throw ProgramEnd(0);
}

// Edits one line from the screen's cursor until Enter, and leaves the cursor at the start of the
// row after it.
std::string EditLine(Pc& pc) {
  LineEditor editor;
  LineInputView view(pc.screen);
  view.ShowCursor(0, ShapeFor(editor));
  for (;;) {
    const Key key = WaitForKey(pc);
    const std::string before = editor.Text();
    const std::size_t cursorBefore = editor.Cursor();
    const bool insertBefore = editor.InsertMode();
    const EditOutcome outcome = editor.Press(key);
    if (outcome == EditOutcome::Break) {
      Break(pc, view);
    }
    if (outcome == EditOutcome::Entered) {
      view.MoveBelow(editor.Text().size());
      return editor.Text();
    }
    if (editor.Text() != before || editor.Cursor() != cursorBefore ||
        editor.InsertMode() != insertBefore) {
      view.Redraw(before, editor.Text());
      view.ShowCursor(editor.Cursor(), ShapeFor(editor));
    }
    if (outcome == EditOutcome::Bell) {
      pc.sound.PlayTone(kBellFrequency, kBellTicks);
    }
  }
}

}  // namespace

std::string EnterName(Pc& pc) {
  for (;;) {
    pc.screen.PrintString("Name: ", Separator::NoSeparator);
    pc.screen.PrintString("? ", Separator::NoSeparator);
    const std::string line = EditLine(pc);
    if (const auto field = TakeField(line)) {
      return *field;
    }
    // The prompt comes again at the start of the row below the notice.
    pc.screen.LineFeed();
    pc.screen.PrintString("Redo from start", Separator::LineEnd);
  }
}

}  // namespace picswap
