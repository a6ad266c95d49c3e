// SPDX-License-Identifier: MIT
// picswap's command line.
#include "app/command_line.h"

#include <charconv>

namespace picswap {

namespace {

// Upper bound for --scale. The lower bound passed below is 1, so the header's 0 ("remembered or
// default size") can never come from the command line; it stays 0 only when --scale is absent.
inline constexpr int kMaxScale = 16;
inline constexpr int kMaxVolume = 100;

// A whole number from lowest to highest; otherwise the error names the range the option takes.
int ParseWhole(const std::string& option, const std::string& text, int lowest, int highest,
               std::string& error) {
  // std::from_chars leaves value untouched when it fails, so text like "abc" or "99999999999"
  // returns 0 with the error set.
  int value = 0;
  const char* end = text.data() + text.size();
  // std::from_chars accepts a leading '-' but not '+' or leading blanks, so "+3" or " 3" is
  // refused.
  const auto [last, failure] = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "3x" stops early and fails, and an empty value fails as an
  // invalid argument. Example: --scale 20 parses as 20 but exceeds 16, giving "--scale takes a
  // whole number from 1 to 16, not 20".
  if (failure != std::errc() || last != end || value < lowest || value > highest) {
    error = option + " takes a whole number from " + std::to_string(lowest) + " to " +
            std::to_string(highest) + ", not " + text;
  }
  // The value is returned even when the error is set; callers store it and rely on the non-empty
  // error to stop parsing.
  return value;
}

// Reads the option at arguments[i] (and its value); false when it is unknown or incomplete.
bool ParseOption(const std::vector<std::string>& arguments, std::size_t& i, CommandLine& line) {
  const std::string& option = arguments[i];
  // This is checked only after the flag options, so a flag at the end still parses, while a value
  // option with nothing after it (e.g. a lone trailing "--scale") returns false.
  const bool hasValue = i + 1 < arguments.size();
  if (option == "--headless") {
    line.headless = true;
  } else if (option == "--help" || option == "-h") {
    line.help = true;
  } else if (option == "--version") {
    line.version = true;
  } else if (option == "--user-data") {
    line.userData = true;
  } else if (option == "--fullscreen") {
    line.fullscreen = true;
  } else if (option == "--square-pixels") {
    line.squarePixels = true;
  } else if (option == "--mute") {
    line.mute = true;
  } else if (!hasValue) {
    return false;
  } else if (option == "--clock") {
    // ++i consumes the value, so the loop in ParseCommandLine skips it. The value is taken as
    // given, even one starting with "--": "--clock --mute" sets the clock to "--mute".
    line.clock = arguments[++i];
  } else if (option == "--data-dir") {
    line.dataDirectory = arguments[++i];
  } else if (option == "--record") {
    line.recordFile = arguments[++i];
  } else if (option == "--replay") {
    line.replayFile = arguments[++i];
  } else if (option == "--scale") {
    // Assigned even when ParseWhole reports an error; ParseCommandLine then returns at once.
    line.scale = ParseWhole(option, arguments[++i], 1, kMaxScale, line.error);
  } else if (option == "--volume") {
    line.volume = ParseWhole(option, arguments[++i], 0, kMaxVolume, line.error);
  } else {
    return false;
  }
  return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!ParseOption(arguments, i, line)) {
      // Only false reaches this line, and on that path i was not advanced, so arguments[i] names
      // the offending option. Range errors return true, so ParseWhole's more specific message is
      // kept.
      line.error = "unknown option or bad value: " + arguments[i];
    }
    // Parsing stops at the first error; options after it are never read.
    if (!line.error.empty()) {
      return line;
    }
  }
  // Checked only after every argument is read, so the order of the two options does not matter.
  if (line.recordFile && line.replayFile) {
    line.error = "--record and --replay cannot be used together";
  }
  return line;
}

std::string UsageText() {
  return "usage: picswap [OPTIONS]\n"
         "       picswap --headless [--clock HH:MM:SS.cc] [--data-dir DIR]\n"
         "\n"
         "A picture puzzle: put the scrambled squares back with two clicks each.\n"
         "\n"
         "  --data-dir DIR     read the pictures and keep SCORE.DAT in DIR (default: here)\n"
         "  --user-data        use the per-user data directory ($XDG_DATA_HOME/picswap),\n"
         "                     filled with the shipped pictures the first time\n"
         "  --fullscreen       start in full screen (Alt+Enter toggles)\n"
         "  --scale N          window of N times 320 x 240 (1-16)\n"
         "  --square-pixels    square pixels instead of the 4:3 shape of the old screen\n"
         "  --mute             no sound\n"
         "  --volume N         the sound's volume, 0-100 (default 30; remembered)\n"
         "  --record FILE      write the session as a script of headless commands\n"
         "  --replay FILE      play such a script back in the window\n"
         "  --headless         no window: read protocol commands on standard input\n"
         "  --clock TIME       where the headless virtual clock starts (default 12:00:00.00)\n"
         "  --help             this text\n"
         "  --version          the program's version\n";
}

}  // namespace picswap
