// SPDX-License-Identifier: MIT
// Fuzzes the headless protocol's line parser: every line gives a command within its ranges or a
// reason, and a line that parses says the same when it is parsed again with a CR LF ending.
#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "hosts/headless/command_parser.h"
#include "platform/mouse.h"

namespace picswap::fuzz {

namespace {

void CheckCommand(const Command& command, std::string_view line) {
  FUZZ_CHECK(line.size() <= kMaxCommandLineLength + 1);
  FUZZ_CHECK(command.milliseconds >= 0 && command.milliseconds <= kMaxRunMilliseconds);
  switch (command.kind) {
    case CommandKind::Move:
      FUZZ_CHECK(command.x >= 0 && command.x < 2 * kScreenWidth);
      FUZZ_CHECK(command.y >= 0 && command.y < kScreenHeight);
      break;
    case CommandKind::Text:
      FUZZ_CHECK(command.y >= 1 && command.y <= kTextRows);
      break;
    case CommandKind::Cell:
      FUZZ_CHECK(command.y >= 1 && command.y <= kTextRows);
      FUZZ_CHECK(command.x >= 1 && command.x <= kMaxTextColumns);
      break;
    case CommandKind::Press:
    case CommandKind::Release:
      FUZZ_CHECK(command.button == kLeftButton || command.button == kRightButton ||
                 command.button == kMiddleButton);
      break;
    case CommandKind::Key:
      FUZZ_CHECK(command.keys.size() == 1);
      break;
    case CommandKind::Type:
      FUZZ_CHECK(!command.keys.empty() && command.keys.size() < line.size());
      break;
    case CommandKind::Png:
    case CommandKind::Dump:
      FUZZ_CHECK(!command.file.empty() && command.file.find('\0') == std::string::npos);
      break;
    default:
      break;
  }
  // A keystroke is a key for the type-ahead or the interrupt key, never both, never empty.
  for (const KeyStroke& stroke : command.keys) {
    FUZZ_CHECK(stroke.interrupt == stroke.key.empty());
    FUZZ_CHECK(stroke.key.size() <= 2);
  }
}

}  // namespace

int FuzzCommandParser(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const ParseResult result = ParseCommand(line);
  if (const auto* error = std::get_if<ParseError>(&result)) {
    FUZZ_CHECK(!error->message.empty());
    return 0;
  }
  const Command& command = std::get<Command>(result);
  CheckCommand(command, line);
  if (line.empty() || line.back() != '\r') {
    const ParseResult again = ParseCommand(line + "\r");
    FUZZ_CHECK(std::holds_alternative<Command>(again));
    const Command& same = std::get<Command>(again);
    FUZZ_CHECK(same.kind == command.kind && same.keys == command.keys && same.x == command.x &&
               same.y == command.y && same.file == command.file &&
               same.milliseconds == command.milliseconds && same.button == command.button);
  }
  // Key names alone: a name that is known gives one stroke.
  KeyStroke stroke;
  if (ParseKeyName(line, stroke)) FUZZ_CHECK(stroke.interrupt == stroke.key.empty());
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzCommandParser)
