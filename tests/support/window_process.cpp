// SPDX-License-Identifier: MIT
// The program in a window of its own process, on SDL's dummy drivers.
#include "support/window_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace picswap::testing {

int RunWindowProcess(const std::vector<std::string>& arguments) {
  // execv takes char* without changing the strings; they stay alive in arguments until the exec,
  // and the nullptr added below ends the list.
  std::vector<char*> argv = {const_cast<char*>(PICSWAP_EXECUTABLE)};
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // Set only in the child's environment, so the test process keeps its own.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr ||
        std::freopen("/dev/null", "r", stdin) == nullptr) {
      // 126 means stdout or stdin could not be redirected; 127 means execv returned.
      _exit(126);
    }
    execv(PICSWAP_EXECUTABLE, argv.data());
    _exit(127);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace picswap::testing
