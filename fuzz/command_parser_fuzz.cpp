// SPDX-License-Identifier: MIT
// Fuzzes the headless protocol's line parser: every line gives a command within its ranges or a
// reason, and a line that parses says the same when it is parsed again with a CR LF ending.
#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "hosts/protocol/command_parser.h"
#include "hosts/protocol/input_names.h"
#include "platform/mouse.h"

namespace picswap::fuzz {

namespace {

// A keystroke is a key for the type-ahead or the interrupt key, never both, never empty.
void CheckStroke(const KeyStroke& stroke) {
  FUZZ_CHECK(stroke.command == KeyCommand::Key ||
             (stroke.command == KeyCommand::Interrupt && stroke.key == Key{}));
}

void CheckMilliseconds(std::int64_t milliseconds) {
  FUZZ_CHECK(milliseconds >= 0 && milliseconds <= kMaxRunMilliseconds);
}

void CheckButton(int button) {
  FUZZ_CHECK(button == kLeftButton || button == kRightButton || button == kMiddleButton);
}

void CheckFile(const std::string& file) {
  FUZZ_CHECK(!file.empty() && file.find('\0') == std::string::npos);
}

void CheckCommand(const Command& command, std::string_view line) {
  FUZZ_CHECK(line.size() <= kMaxCommandLineLength + 1);
  std::visit(CommandVisitor{
                 [](const cmd::Run& run) { CheckMilliseconds(run.milliseconds); },
                 [](const cmd::Settle& settle) { CheckMilliseconds(settle.milliseconds); },
                 [](const cmd::Move& move) {
                   FUZZ_CHECK(move.x >= 0 && move.x < kMouseUnitsWide);
                   FUZZ_CHECK(move.y >= 0 && move.y < kMouseUnitsHigh);
                 },
                 [](const cmd::Text& text) { FUZZ_CHECK(text.row >= 1 && text.row <= kTextRows); },
                 [](const cmd::Cell& cell) {
                   FUZZ_CHECK(cell.row >= 1 && cell.row <= kTextRows);
                   FUZZ_CHECK(cell.column >= 1 && cell.column <= kMaxTextColumns);
                 },
                 [](const cmd::Press& press) { CheckButton(press.button); },
                 [](const cmd::Release& release) { CheckButton(release.button); },
                 [](const cmd::Key& key) { CheckStroke(key.stroke); },
                 [&](const cmd::Type& type) {
                   FUZZ_CHECK(!type.keys.empty() && type.keys.size() < line.size());
                   for (const KeyStroke& stroke : type.keys) CheckStroke(stroke);
                 },
                 [](const cmd::Png& png) { CheckFile(png.file); },
                 [](const cmd::Dump& dump) { CheckFile(dump.file); },
                 [](const auto&) {},
             },
             command);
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
    FUZZ_CHECK(same == command);
  }
  // Key names alone: a name that is known gives one stroke.
  if (const std::optional<KeyStroke> stroke = ParseKeyName(line)) CheckStroke(*stroke);
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzCommandParser)
