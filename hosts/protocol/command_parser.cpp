// SPDX-License-Identifier: MIT
// The command language: one input line parsed into a command, with no side effects.
#include "hosts/protocol/command_parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <type_traits>

#include "hosts/protocol/input_names.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/video_state.h"

namespace picswap {

namespace {

// A character a keystroke may carry: no control codes (those have names of their own).
bool IsTypeable(unsigned char c) { return c >= 32 && c != 127; }

// Takes only plain decimal digits and then checks the inclusive range [low, high]. A sign, a blank
// or empty text is refused: "0600" gives 600, while "+5" and "-5" fail the digit check.
std::optional<std::int64_t> ParseNumber(std::string_view text, std::int64_t low,
                                        std::int64_t high) {
  // The 12-digit cap keeps every value far below the int64 limit, so from_chars never overflows. A
  // 13-digit number is refused here.
  if (text.empty() || text.size() > 12 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // For example, run 3600001 fails because it is above kMaxRunMilliseconds.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Splits on runs of blanks.
std::vector<std::string_view> Words(std::string_view text) {
  // Only the space character separates words, so a tab stays inside a word. Runs of blanks and
  // blanks at either end make no empty words: "  3   12 " gives {"3", "12"}.
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) {
      break;
    }
    // After the last word find gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

ParseResult Error(std::string message) { return ParseError{std::move(message)}; }

// The milliseconds of run and settle; settle may leave them out.
template <class Timed>
ParseResult ParseTimed(const std::vector<std::string_view>& arguments) {
  // Only settle may leave out its number, which gives the default. A bare "run" falls through to
  // the count check and is refused.
  if (arguments.empty() && std::is_same_v<Timed, cmd::Settle>) {
    return Command(Timed{});
  }
  if (arguments.size() != 1) {
    return Error("expected one number of milliseconds");
  }
  // Run and settle share the same cap, and 0 is accepted.
  const auto ms = ParseNumber(arguments[0], 0, kMaxRunMilliseconds);
  if (!ms) {
    return Error("milliseconds must be a whole number from 0 to " +
                 std::to_string(kMaxRunMilliseconds));
  }
  return Command(Timed{*ms});
}

ParseResult ParseKey(const std::vector<std::string_view>& arguments) {
  // More than one word, as in "key Ctrl C", is refused without a table lookup.
  const std::optional<KeyStroke> stroke =
      arguments.size() == 1 ? ParseKeyName(arguments[0]) : std::nullopt;
  if (!stroke) {
    return Error("unknown key name");
  }
  return Command(cmd::Key{*stroke});
}

// The text is the verbatim rest after the command word, so "type a b" types a, a blank and b. Both
// "type" and "type " give empty text.
ParseResult ParseType(std::string_view text) {
  if (text.empty()) {
    return Error("nothing to type");
  }
  cmd::Type command;
  for (const char c : text) {
    // One bad character refuses the whole line, so nothing is typed. Bytes of 128 and above pass
    // because the test is on the unsigned value.
    if (!IsTypeable(static_cast<unsigned char>(c))) {
      return Error("control characters cannot be typed; use key");
    }
    command.keys.push_back(KeyStroke{Key(c)});
  }
  return Command(std::move(command));
}

ParseResult ParseMove(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 2) {
    return Error("expected X and Y");
  }
  // Both bounds are inclusive, running from 0 to one less than the unit count.
  const auto x = ParseNumber(arguments[0], 0, kMouseUnitsWide - 1);
  const auto y = ParseNumber(arguments[1], 0, kMouseUnitsHigh - 1);
  if (!x || !y) {
    return Error("X must be 0-639 and Y 0-199");
  }
  return Command(cmd::Move{static_cast<int>(*x), static_cast<int>(*y)});
}

template <class ButtonCommand>
ParseResult ParseButton(const std::vector<std::string_view>& arguments) {
  const std::optional<int> button =
      arguments.size() == 1 ? ParseButtonName(arguments[0]) : std::nullopt;
  if (!button) {
    return Error("expected left, right or middle");
  }
  return Command(ButtonCommand{*button});
}

template <class FileCommand>
ParseResult ParseFile(std::string_view name) {
  // The name keeps any blanks inside it or at its ends, so "png  a.png" names " a.png".
  if (name.empty()) {
    return Error("expected a file name");
  }
  return Command(FileCommand{std::string(name)});
}

ParseResult ParseTextRow(const std::vector<std::string_view>& arguments) {
  // Rows and columns count from 1, and their upper bounds are inclusive.
  const auto row = arguments.size() == 1 ? ParseNumber(arguments[0], 1, kTextRows) : std::nullopt;
  if (!row) {
    return Error("expected a row 1-25");
  }
  return Command(cmd::Text{static_cast<int>(*row)});
}

ParseResult ParseCell(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 2) {
    return Error("expected ROW and COL");
  }
  const auto row = ParseNumber(arguments[0], 1, kTextRows);
  const auto column = ParseNumber(arguments[1], 1, kMaxTextColumns);
  if (!row || !column) {
    return Error("expected a row 1-25 and a column 1-80");
  }
  return Command(cmd::Cell{static_cast<int>(*row), static_cast<int>(*column)});
}

ParseResult ParseClockCommand(const std::vector<std::string_view>& arguments) {
  const auto hundredths = arguments.size() == 1 ? ParseClock(arguments[0]) : std::nullopt;
  if (!hundredths) {
    return Error("expected HH:MM:SS.cc");
  }
  return Command(cmd::Clock{*hundredths});
}

template <class BareCommand>
ParseResult ParseBare(const std::vector<std::string_view>& arguments) {
  // Trailing blanks make no words, so "quit " is taken but "quit now" is refused.
  if (!arguments.empty()) {
    return Error("takes no arguments");
  }
  return Command(BareCommand{});
}

}  // namespace

ParseResult ParseCommand(std::string_view line) {
  // The carriage return is stripped before the length test. A CRLF line of kMaxCommandLineLength +
  // 1 characters therefore passes, which matches the one extra character that StreamChannel reads.
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.size() > kMaxCommandLineLength) {
    return Error("line too long");
  }
  if (line.find('\0') != std::string_view::npos) {
    return Error("line holds a NUL byte");
  }
  // Only a '#' in the first column makes a comment. " # x" has an empty command word and is
  // refused as an empty command.
  if (!line.empty() && line.front() == '#') {
    return Command(cmd::Comment{});
  }
  // The command word ends at the first blank and must match exactly, so "Run" is an unknown
  // command.
  const std::size_t wordEnd = std::min(line.find(' '), line.size());
  const std::string_view word = line.substr(0, wordEnd);
  // The rest after the one blank that ends the command word: taken verbatim by type, png, dump.
  const std::string_view rest = wordEnd < line.size() ? line.substr(wordEnd + 1) : "";
  const std::vector<std::string_view> arguments = Words(rest);

  if (word == "run") return ParseTimed<cmd::Run>(arguments);
  if (word == "settle") return ParseTimed<cmd::Settle>(arguments);
  if (word == "key") return ParseKey(arguments);
  if (word == "type") return ParseType(rest);
  if (word == "move") return ParseMove(arguments);
  if (word == "press") return ParseButton<cmd::Press>(arguments);
  if (word == "release") return ParseButton<cmd::Release>(arguments);
  if (word == "png") return ParseFile<cmd::Png>(rest);
  if (word == "dump") return ParseFile<cmd::Dump>(rest);
  if (word == "text") return ParseTextRow(arguments);
  if (word == "cell") return ParseCell(arguments);
  if (word == "pointer") return ParseBare<cmd::Pointer>(arguments);
  if (word == "awaiting") return ParseBare<cmd::Awaiting>(arguments);
  if (word == "tones") return ParseBare<cmd::Tones>(arguments);
  if (word == "quit") return ParseBare<cmd::Quit>(arguments);
  if (word == "clock") return ParseClockCommand(arguments);
  // An empty line, or one that starts with a blank, gets this message instead of "unknown
  // command".
  if (word.empty()) {
    return Error("empty command");
  }
  return Error("unknown command");
}

}  // namespace picswap
