// SPDX-License-Identifier: MIT
// Line input: one line typed and edited on the keyboard from the screen's cursor until Enter.
#include "platform/line_input.h"

#include "platform/line_editor.h"
#include "platform/line_input_view.h"
#include "platform/run_time_error.h"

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

// The next key of the line. Once the window has closed (or the input ended), the keys typed before
// it are still taken, without a poll point, so that a line whose Enter came before the close is
// taken (a name is stored); when they are used up the program ends. The interrupt key empties the
// type-ahead, so nothing typed before it is taken.
class LineKeys {
 public:
  explicit LineKeys(Pc& pc) : pc_(pc) {}

  Key Next() {
    if (!closing_) {
      try {
        return WaitForKey(pc_);
      } catch (const ProgramEnd&) {
        if (!pc_.Closing()) {
          throw;
        }
        closing_ = true;
      }
    }
    if (const std::optional<Key> key = pc_.keyboard.TakeTypedAhead()) {
      return *key;
    }
    throw ProgramEnd(0);
  }

 private:
  Pc& pc_;
  bool closing_ = false;
};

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

}  // namespace

std::string InputLine(Pc& pc) {
  const AwaitingInput awaiting(pc.keyboard, AwaitedInput::Line);
  LineEditor editor;
  LineInputView view(pc.screen);
  view.ShowCursor(0, ShapeFor(editor));
  LineKeys keys(pc);
  for (;;) {
    const Key key = keys.Next();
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

}  // namespace picswap
