// SPDX-License-Identifier: MIT
// The window build without a display, on a terminal: it fails at the switch to the 256-colour
// mode before it reads a picture file, shows the error screen on the terminal and waits there for
// a key; every way out (the key, a polite end, a deadly signal) gives the terminal back as it was.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

constexpr int kWaitMs = 30'000;  // a bound for a stuck program, not a measurement

// picswap (the window build) on a pseudo-terminal, with no display to open a window on.
class TerminalProcess {
 public:
  explicit TerminalProcess(const TempDataDir& dir) {
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("SDL_VIDEODRIVER");
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl(PICSWAP_EXECUTABLE, PICSWAP_EXECUTABLE, "--data-dir", dir.Path().c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TerminalProcess() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  TerminalProcess(const TerminalProcess&) = delete;
  TerminalProcess& operator=(const TerminalProcess&) = delete;

  // Reads the terminal's output until it holds text; false if it never comes.
  bool ReadUntil(const std::string& text) {
    while (output_.find(text) == std::string::npos) {
      pollfd ready{master_, POLLIN, 0};
      char buffer[256];
      if (poll(&ready, 1, kWaitMs) != 1) return false;
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) return false;
      output_.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }
  // Waits until the program has put the terminal in raw mode for its key.
  bool WaitForRawMode() const {
    for (int tries = 0; tries < kWaitMs / 10; ++tries) {
      if ((Settings().c_lflag & ECHO) == 0) return true;
      usleep(10'000);
    }
    return false;
  }
  [[nodiscard]] termios Settings() const {
    termios settings{};
    tcgetattr(master_, &settings);
    return settings;
  }
  void Type(const std::string& keys) const { (void)!write(master_, keys.data(), keys.size()); }
  void Signal(int number) const { kill(pid_, number); }
  int WaitStatus() {
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }
  [[nodiscard]] const std::string& Output() const { return output_; }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool waited_ = false;
  std::string output_;
};

constexpr tcflag_t kCookedFlags = ICANON | ECHO | ISIG;

TEST(TerminalFallback, NoDisplayFailsAtTheModeSwitchBeforeAnyPictureFileIsRead) {
  TempDataDir dir(TempDataDir::Contents::ShippedPictures);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.Path().c_str(), IN_OPEN | IN_ACCESS), 0);
  TerminalProcess game(dir);
  ASSERT_TRUE(game.ReadUntil("PRESS A KEY")) << game.Output();
  EXPECT_NE(game.Output().find("picswap: cannot open a window: "), std::string::npos)
      << game.Output();
  EXPECT_NE(game.Output().find("ERROR FOUND"), std::string::npos);
  ASSERT_TRUE(game.WaitForRawMode());
  game.Type("x");
  const int status = game.WaitStatus();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // Only the score file and its lock file were opened: no picture file was touched.
  alignas(inotify_event) char events[8192];
  const ssize_t got = read(watch, events, sizeof events);
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(events + at);
    const std::string name = event->len > 0 ? event->name : "";
    EXPECT_TRUE(name.empty() || name == "SCORE.DAT" || name == "SCORE.DAT.lock")
        << name << " was opened";
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  close(watch);
}

TEST(TerminalFallback, EveryWayOutOfTheKeyWaitGivesTheTerminalBack) {
  struct Case {
    int signal;  // 0: a key is typed
    bool endsCleanly;
  };
  const Case cases[] = {
      {0, true}, {SIGTERM, true}, {SIGHUP, true}, {SIGUSR1, false}, {SIGPIPE, false}};
  for (const Case& c : cases) {
    TempDataDir dir(TempDataDir::Contents::ShippedPictures);
    TerminalProcess game(dir);
    ASSERT_TRUE(game.ReadUntil("PRESS A KEY")) << game.Output();
    ASSERT_TRUE(game.WaitForRawMode());
    if (c.signal == 0) {
      game.Type("x");
    } else {
      game.Signal(c.signal);
    }
    const int status = game.WaitStatus();
    // A new terminal has echo, line editing and signals on: so it must be again.
    EXPECT_EQ(game.Settings().c_lflag & kCookedFlags, kCookedFlags) << "signal " << c.signal;
    if (c.endsCleanly) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.signal << ": " << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << c.signal;
    }
  }
}

}  // namespace
}  // namespace picswap::testing
