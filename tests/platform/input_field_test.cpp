// SPDX-License-Identifier: MIT
// The field rules of line input: blanks, quotes, commas and what asks again.
#include "platform/input_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace picswap::testing {
namespace {

struct FieldCase {
  std::string line;
  std::optional<std::string> field;  // none: "Redo from start"
};

TEST(InputField, TakesTheFieldOrAsksAgain) {
  const FieldCase cases[] = {
      {"", ""},
      {"   ", ""},
      {"Ann", "Ann"},
      {"  \t\nAnn", "Ann"},       // leading blanks skipped
      {"Ann Lee   ", "Ann Lee"},  // trailing spaces removed
      {"Ann\t", "Ann\t"},         // only spaces are trailing blanks
      {"Ann,Lee", std::nullopt},  // a comma outside quotes
      {"Ann,", std::nullopt},
      {",", std::nullopt},
      {"\"Ann, Lee\"", "Ann, Lee"},    // quoted: the comma is kept
      {"  \"  Ann  \"  ", "  Ann  "},  // blanks inside quotes stay
      {"\"Ann", "Ann"},                // no closing quote: to the end
      {"\"Ann\"x", std::nullopt},      // text after the closing quote
      {"\"Ann\",", std::nullopt},
      {"\"\"", ""},
      {"Ann \"Lee\"", "Ann \"Lee\""},  // a quote inside is an ordinary character
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(TakeField(c.line), c.field) << "line [" << c.line << "]";
  }
}

}  // namespace
}  // namespace picswap::testing
