// SPDX-License-Identifier: MIT
// The editing of one input line, key by key: the text, the cursor in it and the insert mode,
// without the screen.
#pragma once

#include <cstddef>
#include <string>

#include "platform/keyboard.h"

namespace picswap {

// What a key did to the line.
enum class EditOutcome {
  Editing,  // the line goes on being edited
  Bell,     // the key was refused (or the line is full): the bell sounds
  Entered,  // Enter ended the line
  Break,    // Ctrl+C: the program ends
};

class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;

  // Applies one key: a 1-character key, or "\0" with a scan code.
  EditOutcome Press(const Key& key);

  [[nodiscard]] const std::string& Text() const { return text_; }
  // The cursor's place in the text: 0 before the first character, Text().size() after the last.
  [[nodiscard]] std::size_t Cursor() const { return cursor_; }
  [[nodiscard]] bool InsertMode() const { return insert_; }

 private:
  EditOutcome Type(char character);
  EditOutcome TypeTab();
  void Backspace();
  void Delete();
  void PreviousWord();
  void NextWord();
  // Carries out a key that moves the cursor or erases; all of them end the insert mode.
  EditOutcome MoveOrErase(int action);

  std::string text_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
};

}  // namespace picswap
