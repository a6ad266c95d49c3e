// SPDX-License-Identifier: MIT
// Runs picswap in a window.
#include "hosts/sdl/run_window.h"

#include "app/program.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/trace.h"

namespace picswap {

int RunWindow(const std::filesystem::path& dataDir) {
  Trace(TraceEvent::Start);
  SdlHost host;
  return RunPicswap(host, dataDir);
}

}  // namespace picswap
