// SPDX-License-Identifier: MIT
// The line editor: each editing key and its control-key twin, as key sequences and their results.
#include "platform/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace picswap::testing {
namespace {

// A key sequence written compactly: plain characters, and {name} for a named key.
std::vector<Key> Keys(const std::string& script) {
  // clang-format off
  static const std::vector<std::pair<std::string, Key>> kNamed = {
      {"Enter", Key('\r')},                 {"Bs", Key('\b')},
      {"Del", ScanKey(scan::kDelete)},       {"Left", ScanKey(scan::kLeft)},
      {"Right", ScanKey(scan::kRight)},      {"Home", ScanKey(scan::kHome)},
      {"End", ScanKey(scan::kEnd)},          {"CLeft", ScanKey(scan::kCtrlLeft)},
      {"CRight", ScanKey(scan::kCtrlRight)}, {"CEnd", ScanKey(scan::kCtrlEnd)},
      {"Esc", Key('\x1B')},                 {"Ins", ScanKey(scan::kInsert)},
      {"Tab", Key('\t')},                   {"Up", ScanKey(scan::kUp)},
      {"Down", ScanKey(scan::kDown)},        {"CHome", ScanKey(scan::kCtrlHome)},
      {"CPgDn", ScanKey(scan::kCtrlPgDn)},   {"F1", ScanKey(scan::kF1)},
      {"F10", ScanKey(scan::kF10)},          {"PgUp", ScanKey(scan::kPgUp)},
      {"PgDn", ScanKey(scan::kPgDn)},        {"AltA", ScanKey(scan::AltLetter('A'))},
  };
  // clang-format on
  std::vector<Key> keys;
  for (std::size_t at = 0; at < script.size(); ++at) {
    if (script[at] != '{') {
      keys.push_back(Key(script[at]));
      continue;
    }
    const std::size_t close = script.find('}', at);
    const std::string name = script.substr(at + 1, close - at - 1);
    at = close;
    if (name.size() > 1 && name[0] == '^') {  // {^X}: Ctrl with a letter or one of @[\]^_
      keys.push_back(Key(static_cast<char>(name[1] & 0x1F)));
      continue;
    }
    bool found = false;
    for (const auto& [known, key] : kNamed) {
      if (known == name) {
        keys.push_back(key);
        found = true;
      }
    }
    EXPECT_TRUE(found) << name;
  }
  return keys;
}

struct EditCase {
  std::string keys;
  std::string text;
  std::size_t cursor;
  bool insert = false;
  EditOutcome last = EditOutcome::Editing;
  int bells = 0;
};

TEST(LineEditor, KeySequencesGiveTheirTextAndCursor) {
  const EditCase cases[] = {
      {"Ann", "Ann", 3},
      // Overwrite replaces, insert inserts.
      {"Annx{Home}B", "Bnnx", 1},
      {"Annx{Home}{Ins}B", "BAnnx", 1, true},
      {"Annx{Home}{^R}B", "BAnnx", 1, true},
      {"abc{Ins}{Ins}{Home}X", "Xbc", 1},
      // Backspace: the character left of the cursor; at the start, the one under it.
      {"Annx{Bs}", "Ann", 3},
      {"Annx{^H}", "Ann", 3},
      {"Ann{Home}{Bs}", "nn", 0},
      {"{Bs}", "", 0},
      // Del: the character under the cursor; nothing at the end.
      {"Ann{Home}{Del}", "nn", 0},
      {"Ann{Del}", "Ann", 3},
      // Left and Right (and their twins); Right at the end types a blank.
      {"Ann{Left}{Left}", "Ann", 1},
      {"Ann{^]}{^]}{^]}{^]}", "Ann", 0},
      {"Ann{Home}{Right}", "Ann", 1},
      {"Ann{Home}{^\\}", "Ann", 1},
      {"Ann{Right}", "Ann ", 4},
      {"Ann{^\\}{^\\}", "Ann  ", 5},
      // Home and End, Ctrl+K and Ctrl+N.
      {"Ann{^K}", "Ann", 0},
      {"Ann{Home}{^N}", "Ann", 3},
      {"Ann{Home}{End}", "Ann", 3},
      // Words: letters and digits; the moves end the insert mode.
      {"ab cd2, ef{CLeft}", "ab cd2, ef", 8},
      {"ab cd2, ef{CLeft}{CLeft}", "ab cd2, ef", 3},
      {"ab cd2, ef{^B}{^B}{^B}{^B}", "ab cd2, ef", 0},
      {"ab cd2, ef{Home}{CRight}", "ab cd2, ef", 3},
      {"ab cd2, ef{Home}{^F}{^F}", "ab cd2, ef", 8},
      {"ab cd2, ef{Home}{^F}{^F}{^F}", "ab cd2, ef", 10},
      {"ab{Ins}{CLeft}", "ab", 0},
      // Erasing: to the end, or the whole line.
      {"Annx{Left}{Left}{CEnd}", "An", 2},
      {"Annx{Left}{Left}{^E}", "An", 2},
      {"Annx{Left}{Esc}", "", 0},
      {"Annx{Ins}{^U}", "", 0},
      // Tab types blanks to the next multiple of 8, in the current mode.
      {"Ab{Tab}c", "Ab      c", 9},
      {"12345678{^I}", "12345678        ", 16},
      {"Abcd{Home}{Ins}{Tab}", "        Abcd", 8, true},
      // Ctrl+J changes nothing but ends the insert mode.
      {"Ab{Ins}{^J}", "Ab", 2},
      // Control characters typed into the text.
      {"a{^A}{^D}{^O}{^P}{^Q}{^S}{^V}{^W}{^X}{^Y}", "a\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19",
       11},
      // Bells: no change.
      {"Ab{Up}{Down}{CHome}{^L}{CPgDn}{^G}{AltA}", "Ab", 2, false, EditOutcome::Bell, 7},
      // Ctrl+Z would end the text of the score file: refused with the bell.
      {"Ab{^Z}", "Ab", 2, false, EditOutcome::Bell, 1},
      // Ignored: the function keys, PgUp, PgDn, Ctrl+T.
      {"Ab{F1}{F10}{PgUp}{PgDn}{^T}", "Ab", 2},
      {"Ab{Ins}{F1}", "Ab", 2, true},
      // Enter ends wherever the cursor is; so does Ctrl+M.
      {"Ann{Home}{Enter}", "Ann", 0, false, EditOutcome::Entered},
      {"Ann{^M}", "Ann", 3, false, EditOutcome::Entered},
      {"Ann{^C}", "Ann", 3, false, EditOutcome::Break},
  };
  for (const EditCase& c : cases) {
    LineEditor editor;
    EditOutcome last = EditOutcome::Editing;
    int bells = 0;
    for (const Key& key : Keys(c.keys)) {
      last = editor.Press(key);
      bells += last == EditOutcome::Bell;
    }
    EXPECT_EQ(editor.Text(), c.text) << c.keys;
    EXPECT_EQ(editor.Cursor(), c.cursor) << c.keys;
    EXPECT_EQ(editor.InsertMode(), c.insert) << c.keys;
    EXPECT_EQ(last, c.last) << c.keys;
    EXPECT_EQ(bells, c.bells) << c.keys;
  }
}

TEST(LineEditor, HoldsAtMost255Characters) {
  LineEditor editor;
  for (int n = 0; n < 255; ++n) {
    ASSERT_EQ(editor.Press(Key('x')), EditOutcome::Editing);
  }
  EXPECT_EQ(editor.Press(Key('y')), EditOutcome::Bell);
  EXPECT_EQ(editor.Press(ScanKey(scan::kRight)), EditOutcome::Bell);
  EXPECT_EQ(editor.Press(Key('\t')), EditOutcome::Bell);
  EXPECT_EQ(editor.Text(), std::string(255, 'x'));
  // Overwriting inside the full line is still allowed; inserting is not.
  editor.Press(ScanKey(scan::kHome));
  EXPECT_EQ(editor.Press(Key('A')), EditOutcome::Editing);
  editor.Press(ScanKey(scan::kInsert));
  EXPECT_EQ(editor.Press(Key('B')), EditOutcome::Bell);
  EXPECT_EQ(editor.Text(), "A" + std::string(254, 'x'));
  EXPECT_EQ(editor.Cursor(), 1u);
}

TEST(LineEditor, TabStopsAtTheLimit) {
  LineEditor editor;
  for (int n = 0; n < 250; ++n) {
    editor.Press(Key('x'));
  }
  EXPECT_EQ(editor.Press(Key('\t')), EditOutcome::Bell);
  EXPECT_EQ(editor.Text(), std::string(250, 'x') + std::string(5, ' '));
}

}  // namespace
}  // namespace picswap::testing
