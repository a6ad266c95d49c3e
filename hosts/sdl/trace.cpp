// SPDX-License-Identifier: MIT
// A timing trace of the window host for benchmarks, written when PICSWAP_TRACE names a file.
#include "hosts/sdl/trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

// The trace file, opened for appending at the first call; none when there is none.
std::optional<OutputFile> OpenTraceFile() {
  const char* name = std::getenv("PICSWAP_TRACE");
  if (name == nullptr || *name == '\0') {
    return std::nullopt;
  }
  try {
    return OutputFile::Open(name, OutputFile::Mode::Append);
  } catch (const RunTimeError& failure) {
    std::fprintf(stderr, "picswap: PICSWAP_TRACE: %s\n", failure.Reason().c_str());
    return std::nullopt;
  }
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
  static std::optional<OutputFile> file = OpenTraceFile();
  if (!file) {
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int length = std::snprintf(
      line, sizeof line, "%lld %s\n",
      static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec, EventName(event));
  // One write a line, unbuffered: the trace is complete however the program ends, and appended
  // lines never interleave.
  if (length > 0) {
    (void)file->Write(std::string_view(line, static_cast<std::size_t>(length)));
  }
}

}  // namespace picswap
