// SPDX-License-Identifier: MIT
// picswap's entry: the window by default, or the headless host that tests and scripts drive.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "hosts/headless/run_headless.h"
#include "hosts/protocol/command.h"
#include "main/command_line.h"
#include "main/user_data.h"

#if defined(PICSWAP_WITH_SDL) && __has_include("hosts/sdl/run_window.h")
#include "hosts/sdl/run_window.h"
// Defined only when the build enables SDL and the window header exists; otherwise RunWindow
// reports the missing window and exits with 2.
#define PICSWAP_HAS_WINDOW 1
#endif

namespace {

// The directory the data files live in; with --user-data the per-user data directory, filled
// with the shipped pictures the first time. Nullopt when it cannot be made ready.
std::optional<std::filesystem::path> ChooseDataDirectory(const picswap::DataChoice& data) {
  // Without --user-data the path is used as given (default "."), not checked here.
  if (!data.userData) {
    return data.directory;
  }
  // An XDG_DATA_HOME that is not absolute is passed over in favour of HOME.
  const auto directory = picswap::UserDataDirectory();
  if (!directory) {
    std::cerr << "picswap: neither XDG_DATA_HOME nor HOME is set\n";
    return std::nullopt;
  }
  std::string error;
  // Creates the directory and copies in only the shipped pictures it lacks; a failure leaves a
  // message in error.
  if (!picswap::PrepareUserDataDirectory(*directory, picswap::ShippedPicturesDirectory(), error)) {
    std::cerr << "picswap: " << error << "\n";
    return std::nullopt;
  }
  return directory;
}

// Exits with 1 when the data directory cannot be made ready, before any input is read.
int RunHeadless(const picswap::HeadlessRun& run) {
  const auto directory = ChooseDataDirectory(run.data);
  if (!directory) {
    return 1;
  }
  return picswap::RunHeadlessOnStandardStreams(*directory, run.startHundredths);
}

int RunWindow(const picswap::WindowRun& run) {
#ifdef PICSWAP_HAS_WINDOW
  const auto directory = ChooseDataDirectory(run.data);
  if (!directory) {
    return 1;
  }
  // A copy, so the parsed request stays const while the chosen directory is filled in.
  picswap::WindowOptions window = run.window;
  window.dataDirectory = *directory;
  return picswap::RunWindow(window);
#else
  (void)run;
  std::cerr << "picswap: built without a window; use --headless\n";
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's name, so only the options are parsed.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return std::visit(picswap::CommandVisitor{
                        [](const picswap::WindowRun& run) { return RunWindow(run); },
                        [](const picswap::HeadlessRun& run) { return RunHeadless(run); },
                        [](const picswap::HelpRequest&) {
                          std::cout << picswap::UsageText();
                          return 0;
                        },
                        [](const picswap::VersionRequest&) {
                          std::cout << "picswap " << PICSWAP_VERSION << "\n";
                          return 0;
                        },
                        [](const picswap::UsageError& error) {
                          // A refused line prints the reason and then the whole usage text to
                          // standard error and exits with 2; help and version exit with 0.
                          std::cerr << "picswap: " << error.message << "\n" << picswap::UsageText();
                          return 2;
                        },
                    },
                    picswap::ParseCommandLine(arguments));
}
