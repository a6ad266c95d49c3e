// SPDX-License-Identifier: MIT
// A failure before the first frame is shown in the window: the window opens with the switch to
// the 256-colour mode, shows that black screen, then the error screen, and waits for a key there;
// nothing reaches the terminal. The window runs on SDL's dummy video driver, asked for by name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

struct Outcome {
  int status = -1;
  std::string output;  // standard output
  std::string trace;   // the host's timing trace
};

// The game in a window on the dummy driver; a replayed script gives it one key after a while.
Outcome RunInWindow(const TempDataDir& dir) {
  dir.Write("key.txt", "run 700\nkey Enter\nrun 700\n");
  const std::string out = dir.File("out.txt").string();
  const std::string trace = dir.File("trace.txt").string();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("PICSWAP_TRACE", trace.c_str(), 1);
    if (freopen(out.c_str(), "w", stdout) == nullptr ||
        freopen("/dev/null", "r", stdin) == nullptr) {
      _exit(126);
    }
    execl(PICSWAP_EXECUTABLE, PICSWAP_EXECUTABLE, "--data-dir", dir.Path().c_str(), "--replay",
          dir.File("key.txt").c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Outcome run;
  waitpid(pid, &run.status, 0);
  run.output = dir.Read("out.txt");
  run.trace = dir.Read("trace.txt");
  return run;
}

int Count(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    ++count;
  }
  return count;
}

TEST(StartUpInTheWindow, EveryFailureBeforeTheFirstFrameIsShownInTheWindow) {
  struct Case {
    const char* what;
    void (*prepare)(const TempDataDir&);
  };
  const Case cases[] = {
      {"no title picture",
       [](const TempDataDir& d) { std::filesystem::remove(d.File("TIT.grh")); }},
      {"a short title picture", [](const TempDataDir& d) { d.Write("TIT.grh", "short"); }},
      {"a directory named tit.pal",
       [](const TempDataDir& d) {
         std::filesystem::remove(d.File("tit.pal"));
         std::filesystem::create_directory(d.File("tit.pal"));
       }},
  };
  for (const Case& c : cases) {
    TempDataDir dir(TempDataDir::Contents::ShippedPictures);
    c.prepare(dir);
    const Outcome run = RunInWindow(dir);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << c.what;
    EXPECT_EQ(run.output.find("ERROR FOUND"), std::string::npos) << c.what << ": " << run.output;
    // The window, its black graphics screen, then the text screen of the error.
    EXPECT_EQ(Count(run.trace, " window"), 1) << c.what;
    EXPECT_GE(Count(run.trace, " present"), 2) << c.what << ":\n" << run.trace;
  }
}

}  // namespace
}  // namespace picswap::testing
