// SPDX-License-Identifier: MIT
// The editing of one input line, key by key, without the screen.
#include "platform/line_editor.h"

#include <cctype>

#include "platform/text_file_bytes.h"

namespace picswap {

namespace {

// What a key asks for. Each editing key and its control-key twin decode to the same action.
enum Action : int {
  kType,
  kEnter,
  kBackspace,
  kDelete,
  kTab,
  kToggleInsert,
  kBreak,
  kBell,
  kIgnore,
  // The moves and erasures: each ends the insert mode.
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPreviousWord,
  kNextWord,
  kEraseToEnd,
  kEraseLine,
  kNothing,  // Ctrl+J: changes nothing but the insert mode
};

// Tables, one key a line.
// clang-format off
Action DecodeControl(unsigned char code) {
  switch (code) {
    case 0x0D: return kEnter;         // Enter, Ctrl+M
    case 0x08: return kBackspace;     // Backspace, Ctrl+H
    case 0x1D: return kLeft;          // Ctrl+]
    case 0x1C: return kRight;         // Ctrl+backslash
    case 0x0B: return kHome;          // Ctrl+K
    case 0x0E: return kEnd;           // Ctrl+N
    case 0x02: return kPreviousWord;  // Ctrl+B
    case 0x06: return kNextWord;      // Ctrl+F
    case 0x05: return kEraseToEnd;    // Ctrl+E
    case kEscape: case 0x15: return kEraseLine;  // Esc, Ctrl+U
    case 0x12: return kToggleInsert;  // Ctrl+R
    case 0x09: return kTab;           // Tab, Ctrl+I
    case 0x0A: return kNothing;       // Ctrl+J
    case 0x03: return kBreak;         // Ctrl+C
    case 0x07: case 0x0C: return kBell;  // Ctrl+G, Ctrl+L
    // Typed into the text as their control characters. Ctrl+Z is not among them: a 1Ah ends the
    // text of a text file, so a line holding one, once written to a file, would hide the rest.
    case 0x01: case 0x04: case 0x0F: case 0x10: case 0x11: case 0x13:
    case 0x16: case 0x17: case 0x18: case 0x19:
      return kType;
    case kEndOfText: return kBell;     // Ctrl+Z
    default: return kIgnore;  // Ctrl+T and the rest have no use here
  }
}

bool IsAltLetter(int scanCode) {
  return (scanCode >= 16 && scanCode <= 25) || (scanCode >= 30 && scanCode <= 38) ||
         (scanCode >= 44 && scanCode <= 50);
}

Action DecodeScanCode(int scanCode) {
  switch (scanCode) {
    case scan::kLeft: return kLeft;
    case scan::kRight: return kRight;
    case scan::kHome: return kHome;
    case scan::kEnd: return kEnd;
    case scan::kCtrlLeft: return kPreviousWord;
    case scan::kCtrlRight: return kNextWord;
    case scan::kCtrlEnd: return kEraseToEnd;
    case scan::kInsert: return kToggleInsert;
    case scan::kDelete: return kDelete;
    case scan::kUp: case scan::kDown: case scan::kCtrlHome: case scan::kCtrlPgDn: return kBell;
    default: return IsAltLetter(scanCode) ? kBell : kIgnore;  // F1-F10, PgUp, PgDn and others
  }
}
// clang-format on

Action Decode(const Key& key) {
  if (key.HasScanCode()) {
    return DecodeScanCode(key.scanCode);
  }
  const auto code = static_cast<unsigned char>(key.character);
  return code >= 0x20 ? kType : DecodeControl(code);
}

bool IsWordCharacter(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) != 0 &&
         static_cast<unsigned char>(character) < 0x80;
}

}  // namespace

EditOutcome LineEditor::Press(const Key& key) {
  const Action action = Decode(key);
  switch (action) {
    case kType:
      return Type(key.character);
    case kEnter:
      return EditOutcome::Entered;
    case kBackspace:
      Backspace();
      return EditOutcome::Editing;
    case kDelete:
      Delete();
      return EditOutcome::Editing;
    case kTab:
      return TypeTab();
    case kToggleInsert:
      insert_ = !insert_;
      return EditOutcome::Editing;
    case kBreak:
      return EditOutcome::Break;
    case kBell:
      return EditOutcome::Bell;
    case kIgnore:
      return EditOutcome::Editing;
    default:
      return MoveOrErase(action);
  }
}

EditOutcome LineEditor::Type(char character) {
  const bool grows = insert_ || cursor_ == text_.size();
  if (grows && text_.size() >= kMaxLength) {
    return EditOutcome::Bell;
  }
  if (insert_) {
    text_.insert(cursor_, 1, character);
  } else if (cursor_ == text_.size()) {
    text_.push_back(character);
  } else {
    text_[cursor_] = character;
  }
  ++cursor_;
  return EditOutcome::Editing;
}

EditOutcome LineEditor::TypeTab() {
  const std::size_t blanks = 8 - cursor_ % 8;
  for (std::size_t n = 0; n < blanks; ++n) {
    if (Type(' ') == EditOutcome::Bell) {
      return EditOutcome::Bell;
    }
  }
  return EditOutcome::Editing;
}

void LineEditor::Backspace() {
  if (cursor_ > 0) {
    --cursor_;
  }
  Delete();
}

void LineEditor::Delete() {
  if (cursor_ < text_.size()) {
    text_.erase(cursor_, 1);
  }
}

void LineEditor::PreviousWord() {
  while (cursor_ > 0 && !IsWordCharacter(text_[cursor_ - 1])) {
    --cursor_;
  }
  while (cursor_ > 0 && IsWordCharacter(text_[cursor_ - 1])) {
    --cursor_;
  }
}

void LineEditor::NextWord() {
  while (cursor_ < text_.size() && IsWordCharacter(text_[cursor_])) {
    ++cursor_;
  }
  while (cursor_ < text_.size() && !IsWordCharacter(text_[cursor_])) {
    ++cursor_;
  }
}

EditOutcome LineEditor::MoveOrErase(int action) {
  insert_ = false;
  switch (action) {
    case kLeft:
      cursor_ -= cursor_ > 0 ? 1 : 0;
      break;
    case kRight:
      if (cursor_ == text_.size()) {
        return Type(' ');  // Right at the end of the text types a blank
      }
      ++cursor_;
      break;
    case kHome:
      cursor_ = 0;
      break;
    case kEnd:
      cursor_ = text_.size();
      break;
    case kPreviousWord:
      PreviousWord();
      break;
    case kNextWord:
      NextWord();
      break;
    case kEraseToEnd:
      text_.erase(cursor_);
      break;
    case kEraseLine:
      text_.clear();
      cursor_ = 0;
      break;
    default:
      break;  // Ctrl+J
  }
  return EditOutcome::Editing;
}

}  // namespace picswap
