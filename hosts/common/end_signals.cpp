// SPDX-License-Identifier: MIT
// SIGTERM and SIGHUP as a polite request to end: a flag, and a pipe that wakes a waiting host.
#include "hosts/common/end_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/locked_file.h"

namespace picswap {

namespace {

volatile std::sig_atomic_t endSignalled = 0;
// The handler writes a byte here; a waiting host polls the read end beside its input.
int wakeRead = -1;
int wakeWrite = -1;

extern "C" void RecordEndSignal(int /*signal*/) {
  const int savedErrno = errno;
  endSignalled = 1;
  const char byte = 1;
  // A full pipe already holds a wake-up; the byte's loss does not matter.
  (void)!::write(wakeWrite, &byte, 1);
  errno = savedErrno;
}

}  // namespace

void CatchEndSignals() {
  if (wakeWrite >= 0) {
    return;
  }
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;  // without the pipe the signals keep their default: they end the program at once
  }
  wakeRead = ends[0];
  wakeWrite = ends[1];
  struct sigaction action {};
  action.sa_handler = RecordEndSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted reads and writes go on: a host waiting for input waits in WaitForInputOrEnd,
  // whose poll the signal ends either way.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
  // A wait for the score file's lock ends with the program too.
  SetLockWaitEnd(EndSignalled);
}

bool EndSignalled() { return endSignalled != 0; }

bool WaitForInputOrEnd(int descriptor) {
  while (!EndSignalled()) {
    pollfd watched[2] = {{descriptor, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    const nfds_t count = wakeRead >= 0 ? 2 : 1;
    const int ready = ::poll(watched, count, -1);
    if (ready < 0 && errno != EINTR) {
      return true;  // let the read itself meet the failure
    }
    if (ready > 0 && watched[0].revents != 0 && !EndSignalled()) {
      return true;
    }
  }
  return false;
}

}  // namespace picswap
