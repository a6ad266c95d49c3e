// SPDX-License-Identifier: MIT
// The hosts' input vocabulary: named keys with their modifiers, and typed text, to the PC's keys.
#include "hosts/common/named_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace picswap {
namespace {

TEST(NamedKeys, LettersAreNamedInEitherCase) {
  EXPECT_EQ(LetterKey('a'), NamedKey::A);
  EXPECT_EQ(LetterKey('Z'), NamedKey::Z);
  EXPECT_EQ(TranslateKeyDown(LetterKey('q'), KeyModifiers{.ctrl = true}),
            KeyStroke(Key(static_cast<char>(17))));
  EXPECT_EQ(TranslateKeyDown(LetterKey('Q'), KeyModifiers{.alt = true}),
            KeyStroke(ScanKey(scan::AltLetter('Q'))));
}

TEST(KeyText, KeepsEachPrintableByteAsOneKey) {
  EXPECT_EQ(TranslateText("a"), std::vector<Key>{Key('a')});
  EXPECT_EQ(TranslateText("Y"), std::vector<Key>{Key('Y')});
  EXPECT_EQ(TranslateText(" "), std::vector<Key>{Key(' ')});
  EXPECT_EQ(TranslateText("~"), std::vector<Key>{Key('~')});
  EXPECT_EQ(TranslateText("ab"), (std::vector<Key>{Key('a'), Key('b')}));
}

TEST(KeyText, DropsBytesOutsideThePrintableRange) {
  EXPECT_TRUE(TranslateText("\xc3\xa9").empty());  // a UTF-8 letter with an accent
  EXPECT_TRUE(TranslateText("\x7f").empty());
  EXPECT_TRUE(TranslateText("\x1b").empty());
  EXPECT_TRUE(TranslateText("").empty());
  EXPECT_EQ(TranslateText("x\xe2\x82\xacy"), (std::vector<Key>{Key('x'), Key('y')}));
}

}  // namespace
}  // namespace picswap
