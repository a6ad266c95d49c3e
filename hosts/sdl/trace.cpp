// SPDX-License-Identifier: MIT
// A timing trace of the window host for benchmarks, written when PICSWAP_TRACE names a file.
#include "hosts/sdl/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace picswap {

namespace {

// The trace file, opened for appending at the first call; -1 when there is none.
int OpenTraceFile() {
  const char* name = std::getenv("PICSWAP_TRACE");
  if (name == nullptr || *name == '\0') {
    return -1;
  }
  const int fd = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::perror("picswap: PICSWAP_TRACE");
  }
  return fd;
}

const char* EventName(TraceEvent event) {
  switch (event) {
    case TraceEvent::Start:
      return "start";
    case TraceEvent::Window:
      return "window";
    case TraceEvent::Drawing:
      return "drawing";
    case TraceEvent::Present:
      return "present";
    case TraceEvent::Input:
      return "input";
  }
  return "unknown";
}

}  // namespace

void Trace(TraceEvent event) {
  static const int fd = OpenTraceFile();
  if (fd < 0) {
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int length =
      std::snprintf(line, sizeof line, "%lld %s\n",
                    static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec,
                    EventName(event));
  // One write a line, unbuffered: the trace is complete however the program ends, and appended
  // lines never interleave.
  if (length > 0) {
    (void)!write(fd, line, static_cast<std::size_t>(length));
  }
}

}  // namespace picswap
