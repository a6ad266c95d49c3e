// SPDX-License-Identifier: MIT
// The field rules of line input: what of a typed line becomes the one field asked for.
#include "platform/input_field.h"

namespace picswap {

namespace {

constexpr std::string_view kBlanks = " \t\n";

bool OnlyBlanks(std::string_view text) { return text.find_first_not_of(kBlanks) == text.npos; }

std::optional<std::string> QuotedField(std::string_view rest) {
  const std::size_t close = rest.find('"');
  if (close == rest.npos) {
    return std::string(rest);
  }
  if (!OnlyBlanks(rest.substr(close + 1))) {
    return std::nullopt;
  }
  return std::string(rest.substr(0, close));
}

std::optional<std::string> PlainField(std::string_view rest) {
  if (rest.find(',') != rest.npos) {
    return std::nullopt;
  }
  const std::size_t last = rest.find_last_not_of(' ');
  return std::string(rest.substr(0, last == rest.npos ? 0 : last + 1));
}

}  // namespace

std::optional<std::string> TakeField(std::string_view line) {
  const std::size_t start = line.find_first_not_of(kBlanks);
  if (start == line.npos) {
    return std::string();
  }
  if (line[start] == '"') {
    return QuotedField(line.substr(start + 1));
  }
  return PlainField(line.substr(start));
}

}  // namespace picswap
