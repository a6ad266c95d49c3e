// SPDX-License-Identifier: MIT
// Runs picswap in a window.
#include "hosts/sdl/run_window.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/program.h"
#include "hosts/sdl/photo_drop.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/trace.h"
#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

// Each option is checked in turn, and any failure returns before a window opens: 2 for a replay
// script that cannot be loaded or a record file that cannot be opened, 1 for a photo not taken.
// Otherwise the status RunPicswap returns is passed on.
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
  std::optional<OutputFileStream> record;
  if (options.recordFile) {
    try {
      record.emplace(OutputFile::Open(*options.recordFile, OutputFile::Mode::Truncate));
    } catch (const RunTimeError& failure) {
      std::cerr << "picswap: --record: cannot write " << options.recordFile->string() << ": "
                << failure.Reason() << "\n";
      return 2;
    }
  }
  if (options.photo) {
    const PhotoOutcome outcome =
        TakePhoto(*options.photo, options.squarePixels, options.dataDirectory);
    if (!outcome.taken) {
      std::cerr << "picswap: --photo: " << options.photo->string() << ": " << outcome.message
                << "\n";
      return 1;
    }
    std::cout << "picswap: " << outcome.message << std::endl;
  }
  int status = 0;
  {
    SdlHost host(options, std::move(player), record ? &*record : nullptr);
    status = RunPicswap(host, options.dataDirectory);
  }
  if (record) {
    // A failed close is reported but leaves the exit status as the program returned it.
    if (!record->Close()) {
      std::cerr << "picswap: --record: cannot write " << options.recordFile->string() << "\n";
    }
  }
  return status;
}

}  // namespace picswap
