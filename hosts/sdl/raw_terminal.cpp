// SPDX-License-Identifier: MIT
// The terminal in raw mode for one key, given back on every way out.
#include "hosts/sdl/raw_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "hosts/common/end_signals.h"

namespace picswap {

namespace {

// Every signal that can be caught and whose default ends or stops the program, but the polite end
// signals, whose handler lets the read below return normally.
constexpr int kSignals[] = {SIGINT,  SIGQUIT, SIGPIPE, SIGALRM,   SIGUSR1, SIGUSR2,
                            SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,  SIGTRAP,
                            SIGSYS,  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,
                            SIGTSTP, SIGTTIN, SIGTTOU, SIGTERM,   SIGHUP};

// What the handler needs; set before the handlers are installed, read only by them.
termios savedTerminal{};
termios rawTerminal{};
struct sigaction savedActions[NSIG] {};

// Gives the terminal back, then lets the signal do what it would have done. Should the program go
// on (a stop that was continued, or a signal it handles itself), the raw mode comes back.
extern "C" void GiveTerminalBack(int signal) {
  const int savedErrno = errno;
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  struct sigaction ours {};
  sigaction(signal, &savedActions[signal], &ours);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  sigaction(signal, &ours, nullptr);
  tcsetattr(STDIN_FILENO, TCSANOW, &rawTerminal);
  errno = savedErrno;
}

bool PoliteEndCaught(int signal) {
  if (signal != SIGTERM && signal != SIGHUP) {
    return false;
  }
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

// Installs GiveTerminalBack for the program's signals while the terminal is raw.
class SignalGuard {
 public:
  SignalGuard() {
    struct sigaction action {};
    action.sa_handler = GiveTerminalBack;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
      installed_[signal] = !PoliteEndCaught(signal);
      if (installed_[signal]) {
        sigaction(signal, &action, &savedActions[signal]);
      }
    }
  }
  ~SignalGuard() {
    for (const int signal : kSignals) {
      if (installed_[signal]) {
        sigaction(signal, &savedActions[signal], nullptr);
      }
    }
  }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  bool installed_[NSIG]{};
};

}  // namespace

RawByte ReadRawByte() {
  if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0) {
    return {};
  }
  rawTerminal = savedTerminal;
  rawTerminal.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  rawTerminal.c_cc[VMIN] = 1;
  rawTerminal.c_cc[VTIME] = 0;
  RawByte got;
  {
    const SignalGuard guard;
    tcsetattr(STDIN_FILENO, TCSANOW, &rawTerminal);
    if (!WaitForInputOrEnd(STDIN_FILENO)) {
      got.result = RawRead::End;
    } else if (read(STDIN_FILENO, &got.byte, 1) == 1) {
      got.result = RawRead::Byte;
    }
    // The rest of a multi-byte key (an arrow's escape sequence) must not reach the shell later.
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  }
  return got;
}

}  // namespace picswap
