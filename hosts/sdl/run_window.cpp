// SPDX-License-Identifier: MIT
// Runs picswap in a window.
#include "hosts/sdl/run_window.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/program.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/trace.h"

namespace picswap {

int RunWindow(const WindowOptions& options) {
  Trace(TraceEvent::Start);
  std::unique_ptr<SessionPlayer> player;
  if (options.replayFile) {
    std::string why;
    player = SessionPlayer::Load(*options.replayFile, why);
    if (!player) {
      std::cerr << "picswap: --replay: " << why << "\n";
      return 2;
    }
  }
  std::ofstream record;
  if (options.recordFile) {
    record.open(*options.recordFile, std::ios::binary | std::ios::trunc);
    if (!record) {
      std::cerr << "picswap: --record: cannot write " << options.recordFile->string() << "\n";
      return 2;
    }
  }
  int status = 0;
  {
    SdlHost host(options, std::move(player), options.recordFile ? &record : nullptr);
    status = RunPicswap(host, options.dataDirectory);
  }
  if (options.recordFile) {
    record.close();
    if (!record) {
      std::cerr << "picswap: --record: cannot write " << options.recordFile->string() << "\n";
    }
  }
  return status;
}

}  // namespace picswap
