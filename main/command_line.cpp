// SPDX-License-Identifier: MIT
// picswap's command line.
#include "main/command_line.h"

#include <charconv>
#include <optional>

#include "platform/clock.h"

namespace picswap {

namespace {

// Upper bound for --scale (lower bound 1); the volume's range starts at 0, so --volume 0 is
// accepted.
inline constexpr int kMaxScale = 16;
inline constexpr int kMaxVolume = 100;
// Where the headless virtual clock starts unless --clock says else.
inline constexpr const char* kDefaultClock = "12:00:00.00";

// Everything the options said, before they are read as one request.
struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  // Left empty unless --clock was given: Request always parses a clock (the default when none was
  // given), but only an explicit one is passed on to the window.
  std::optional<std::string> clock;
  DataChoice data;
  WindowOptions window;
  // Empty until ParseWhole refuses a value; ParseCommandLine checks it after every option, so the
  // first bad number ends the parse.
  std::string error;
};

// A whole number from lowest to highest; otherwise the error names the range the option takes.
int ParseWhole(const std::string& option, const std::string& text, int lowest, int highest,
               std::string& error) {
  // On a failed parse std::from_chars leaves value untouched, so 0 comes back; the caller stops on
  // the error anyway, whatever value is returned.
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, failure] = std::from_chars(text.data(), end, value);
  // Example: "--scale 17" parses 17, which is above 16, so the error reads "--scale takes a whole
  // number from 1 to 16, not 17"; "3x" stops early (last != end), and "+3" or " 3" do not parse at
  // all.
  if (failure != std::errc() || last != end || value < lowest || value > highest) {
    error = option + " takes a whole number from " + std::to_string(lowest) + " to " +
            std::to_string(highest) + ", not " + text;
  }
  return value;
}

// Reads the option at arguments[i] (and its value); false when it is unknown or incomplete.
bool ParseOption(const std::vector<std::string>& arguments, std::size_t& i, Options& options) {
  const std::string& option = arguments[i];
  // Checked only after the value-less flags, so a flag can be the last argument, while an option
  // that needs a value there falls to return false.
  const bool hasValue = i + 1 < arguments.size();
  WindowOptions& window = options.window;
  if (option == "--headless") {
    options.headless = true;
  } else if (option == "--help" || option == "-h") {
    options.help = true;
  } else if (option == "--version") {
    options.version = true;
  } else if (option == "--user-data") {
    options.data.userData = true;
  } else if (option == "--fullscreen") {
    window.fullscreen = true;
  } else if (option == "--square-pixels") {
    window.squarePixels = true;
  } else if (option == "--mute") {
    window.mute = true;
  } else if (!hasValue) {
    return false;
  } else if (option == "--clock") {
    // ++i consumes the value so the caller's loop steps past it; any text is taken, even one
    // starting with "--".
    options.clock = arguments[++i];
  } else if (option == "--data-dir") {
    options.data.directory = arguments[++i];
  } else if (option == "--record") {
    window.recordFile = arguments[++i];
  } else if (option == "--photo") {
    window.photo = arguments[++i];
  } else if (option == "--replay") {
    window.replayFile = arguments[++i];
  } else if (option == "--scale") {
    // On a bad number the out-of-range value is still stored, but options.error stops the parse
    // before it is used.
    window.scale = ParseWhole(option, arguments[++i], 1, kMaxScale, options.error);
  } else if (option == "--volume") {
    window.volume = ParseWhole(option, arguments[++i], 0, kMaxVolume, options.error);
  } else {
    return false;
  }
  return true;
}

// The one request the options make: a refused line wins over everything, then help, then the
// version.
CommandLine Request(Options options) {
  // Checked before help, so "--help --record a --replay b" is still refused.
  if (options.window.recordFile && options.window.replayFile) {
    return UsageError{"--record and --replay cannot be used together"};
  }
  if (options.help) {
    return HelpRequest{};
  }
  if (options.version) {
    return VersionRequest{};
  }
  // Clock checks come after help and version, so a bad --clock next to --help still prints the
  // help.
  const std::string clockText = options.clock.value_or(kDefaultClock);
  const std::optional<std::int32_t> clock = ParseClock(clockText);
  if (!clock) {
    return UsageError{"--clock wants HH:MM:SS.cc, not " + clockText};
  }
  if (options.headless) {
    // --photo is refused headless even when --clock is also given; --record and other window
    // options are silently ignored there.
    if (options.window.photo) {
      return UsageError{"--photo is for the window (headless, use picswap-convert)"};
    }
    return HeadlessRun{options.data, *clock};
  }
  // Only an explicit --clock pins the window's first clock read; the default 12:00:00.00 applies
  // only to the headless clock.
  if (options.clock) {
    options.window.firstClockRead = *clock;
  }
  return WindowRun{options.data, options.window};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!ParseOption(arguments, i, options)) {
      // When ParseOption fails, i has not been advanced, so the message names the option itself,
      // not its value.
      return UsageError{"unknown option or bad value: " + arguments[i]};
    }
    if (!options.error.empty()) {
      return UsageError{options.error};
    }
  }
  return Request(std::move(options));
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
         "  --photo FILE       make the puzzle's picture from a PNG or JPEG photo (also: drop\n"
         "                     one on the window for the next puzzle)\n"
         "  --record FILE      write the session as a script of headless commands\n"
         "  --replay FILE      play such a script back in the window\n"
         "  --clock TIME       in the window, the time of day (HH:MM:SS.cc) of the first clock\n"
         "                     read, which seeds the first scramble: a shared board's code\n"
         "  --headless         no window: read protocol commands on standard input\n"
         "  --clock TIME       with --headless, where the virtual clock starts\n"
         "                     (default 12:00:00.00)\n"
         "  --help             this text\n"
         "  --version          the program's version\n";
}

}  // namespace picswap
