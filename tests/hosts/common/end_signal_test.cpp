// SPDX-License-Identifier: MIT
// SIGTERM and SIGHUP end the real program on the headless host like a closed window: with its exit
// line and status 0, whether it was waiting for a command or running.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

// picswap --headless as a child process, its standard input and output on pipes.
class HeadlessProcess {
 public:
  explicit HeadlessProcess(const TempDataDir& dir) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toChild[0], STDIN_FILENO);
      ::dup2(fromChild[1], STDOUT_FILENO);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      ::execl(PICSWAP_EXECUTABLE, PICSWAP_EXECUTABLE, "--headless", "--data-dir",
              dir.Path().c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    commands_ = ::fdopen(toChild[1], "w");
    answers_ = ::fdopen(fromChild[0], "r");
  }
  ~HeadlessProcess() {
    if (commands_ != nullptr) std::fclose(commands_);
    if (answers_ != nullptr) std::fclose(answers_);
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  HeadlessProcess(const HeadlessProcess&) = delete;
  HeadlessProcess& operator=(const HeadlessProcess&) = delete;

  void Send(const std::string& command) {
    std::fputs((command + "\n").c_str(), commands_);
    std::fflush(commands_);
  }
  // The next answer line without its line end; "" at the end of the output.
  std::string Receive() {
    char line[512];
    if (std::fgets(line, sizeof line, answers_) == nullptr) return "";
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  void Signal(int number) const { ::kill(pid_, number); }
  // The last line of the output, read to its end.
  std::string LastLine() {
    std::string last;
    for (std::string line = Receive(); !line.empty(); line = Receive()) last = line;
    return last;
  }
  int WaitStatus() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  std::FILE* commands_ = nullptr;
  std::FILE* answers_ = nullptr;
};

struct SignalCase {
  const char* what;
  int signal;
  bool whileRunning;  // sent right after a long run was asked for, else while waiting for a command
};

TEST(EndSignal, EndsTheProgramLikeAClosedWindow) {
  const SignalCase cases[] = {
      {"SIGTERM waiting", SIGTERM, false},
      {"SIGHUP waiting", SIGHUP, false},
      {"SIGTERM running", SIGTERM, true},
      {"SIGHUP running", SIGHUP, true},
  };
  for (const SignalCase& c : cases) {
    const TempDataDir dir(TempDataDir::Contents::ShippedPictures);
    HeadlessProcess program(dir);
    program.Send("settle");
    ASSERT_EQ(program.Receive(), "ok") << c.what;
    if (c.whileRunning) program.Send("run 3600000");
    program.Signal(c.signal);
    EXPECT_EQ(program.LastLine(), "exit 0") << c.what;
    const int status = program.WaitStatus();
    EXPECT_TRUE(WIFEXITED(status)) << c.what << ": ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << c.what;
  }
}

}  // namespace
}  // namespace picswap::testing
