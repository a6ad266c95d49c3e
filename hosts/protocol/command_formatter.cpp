// SPDX-License-Identifier: MIT
// A command written as the line that the parser reads back into it.
#include "hosts/protocol/command_formatter.h"

#include "hosts/protocol/input_names.h"
#include "platform/clock.h"

namespace picswap {

namespace {

// Appends each number after one blank, so Numbers("cell", {3, 12}) gives "cell 3 12" and an empty
// list gives the word alone.
std::string Numbers(std::string word, std::initializer_list<std::int64_t> numbers) {
  for (const std::int64_t number : numbers) {
    word += " " + std::to_string(number);
  }
  return word;
}

}  // namespace

// The visitor has no catch-all handler, so a command type added to the variant without a lambda
// here stops the build rather than being written wrongly.
std::string FormatCommand(const Command& command) {
  return std::visit(
      CommandVisitor{
          [](const cmd::Run& run) { return Numbers("run", {run.milliseconds}); },
          [](const cmd::Settle& settle) {
            // The default is left out so that the bare word parses back to Settle{} with its
            // default milliseconds: Settle{60000} gives "settle" and Settle{500} gives "settle
            // 500".
            return settle.milliseconds == kDefaultSettleMilliseconds
                       ? std::string("settle")
                       : Numbers("settle", {settle.milliseconds});
          },
          [](const cmd::Key& key) { return "key " + KeyName(key.stroke).value_or(""); },
          [](const cmd::Type& type) {
            std::string line = "type ";
            for (const KeyStroke& stroke : type.keys) {
              // Only each keystroke's character is written. The parser takes everything after
              // "type " verbatim and makes one keystroke per character, so blanks written here
              // come back as blank keystrokes.
              line += stroke.key.character;
            }
            return line;
          },
          [](const cmd::Move& move) {
            return Numbers("move", {move.x, move.y});
          },
          [](const cmd::Press& press) { return "press " + std::string(ButtonName(press.button)); },
          [](const cmd::Release& release) {
            // ButtonName gives an empty name for a value that is not one button's bit, which
            // leaves "release ", and the parser refuses that line.
            return "release " + std::string(ButtonName(release.button));
          },
          [](const cmd::Png& png) { return "png " + png.file; },
          [](const cmd::Dump& dump) { return "dump " + dump.file; },
          [](const cmd::Text& text) { return Numbers("text", {text.row}); },
          [](const cmd::Cell& cell) {
            return Numbers("cell", {cell.row, cell.column});
          },
          [](const cmd::Pointer&) { return std::string("pointer"); },
          [](const cmd::Awaiting&) { return std::string("awaiting"); },
          [](const cmd::Tones&) { return std::string("tones"); },
          [](const cmd::Quit&) { return std::string("quit"); },
          [](const cmd::Comment&) { return std::string("#"); },
          [](const cmd::Clock& clock) { return "clock " + FormatClock(clock.timeOfDay); },
      },
      command);
}

}  // namespace picswap
