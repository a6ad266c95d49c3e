// SPDX-License-Identifier: MIT
// picswap's command line.
#include "app/command_line.h"

namespace picswap {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--headless") {
      line.headless = true;
    } else if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--clock" && hasValue) {
      line.clock = arguments[++i];
    } else if (argument == "--data-dir" && hasValue) {
      line.dataDirectory = arguments[++i];
    } else {
      line.error = "unknown or incomplete option: " + argument;
      return line;
    }
  }
  return line;
}

std::string UsageText() {
  return "usage: picswap [--data-dir DIR]\n"
         "       picswap --headless [--clock HH:MM:SS.cc] [--data-dir DIR]\n"
         "\n"
         "A picture puzzle: put the scrambled squares back with two clicks each.\n"
         "  --data-dir DIR   read the pictures and keep SCORE.DAT in DIR (default: here)\n"
         "  --headless       no window: read protocol commands on standard input\n"
         "  --clock TIME     where the headless virtual clock starts (default 12:00:00.00)\n"
         "  --help           this text\n"
         "  --version        the program's version\n";
}

}  // namespace picswap
