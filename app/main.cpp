// SPDX-License-Identifier: MIT
// picswap's entry: the window by default, or the headless host that tests and scripts drive.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/user_data.h"
#include "hosts/headless/run_headless.h"
#include "platform/clock.h"

#if defined(PICSWAP_WITH_SDL) && __has_include("hosts/sdl/run_window.h")
#include "hosts/sdl/run_window.h"
// Defined only when built with SDL and the window header exists; without it, every run that is not
// headless exits with status 2.
#define PICSWAP_HAS_WINDOW 1
#endif

namespace {

// With --user-data the files live in the per-user data directory, filled with the shipped
// pictures the first time; false when it cannot be made ready.
bool ChooseDataDirectory(picswap::CommandLine& line) {
  // Without --user-data the directory stays as parsed: --data-dir, or ".".
  if (!line.userData) {
    return true;
  }
  const auto directory = picswap::UserDataDirectory();
  if (!directory) {
    std::cerr << "picswap: neither XDG_DATA_HOME nor HOME is set\n";
    return false;
  }
  std::string error;
  if (!picswap::PrepareUserDataDirectory(*directory, picswap::ShippedPicturesDirectory(), error)) {
    std::cerr << "picswap: " << error << "\n";
    return false;
  }
  // Replaces any --data-dir, so --user-data wins when both are given.
  line.dataDirectory = *directory;
  return true;
}

int RunFromCommandLine(const picswap::CommandLine& line) {
  if (line.headless) {
    // The clock text is checked only here; the window never reads --clock.
    const auto start = picswap::ParseClock(line.clock);
    if (!start) {
      std::cerr << "picswap: --clock wants HH:MM:SS.cc, not " << line.clock << "\n";
      // Status 2 for bad usage, 1 for an unusable data directory.
      return 2;
    }
    return picswap::RunHeadlessOnStandardStreams(line.dataDirectory, *start);
  }
#ifdef PICSWAP_HAS_WINDOW
  picswap::WindowOptions window;
  window.dataDirectory = line.dataDirectory;
  window.fullscreen = line.fullscreen;
  window.scale = line.scale;
  window.squarePixels = line.squarePixels;
  window.mute = line.mute;
  window.volume = line.volume;
  window.recordFile = line.recordFile;
  window.replayFile = line.replayFile;
  return picswap::RunWindow(window);
#else
  std::cerr << "picswap: built without a window; use --headless\n";
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program's name, is skipped.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  picswap::CommandLine line = picswap::ParseCommandLine(arguments);
  // Errors are checked before help, so "--help --bogus" exits with 2, not 0.
  if (!line.error.empty()) {
    std::cerr << "picswap: " << line.error << "\n" << picswap::UsageText();
    return 2;
  }
  if (line.help) {
    std::cout << picswap::UsageText();
    return 0;
  }
  if (line.version) {
    std::cout << "picswap " << PICSWAP_VERSION << "\n";
    return 0;
  }
  // Done after help and version, so those still work when neither XDG_DATA_HOME nor HOME is set.
  if (!ChooseDataDirectory(line)) {
    return 1;
  }
  return RunFromCommandLine(line);
}
