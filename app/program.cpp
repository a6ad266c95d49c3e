// SPDX-License-Identifier: MIT
// The program's entry: start-up, the menu loop, and the one trap that shows the error screen.
#include "app/program.h"

#include <exception>
#include <iostream>

#include "app/error_report.h"
#include "app/error_screen.h"
#include "app/menu_loop.h"
#include "app/start_up.h"
#include "board/game_state.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

// The error trap, armed before anything else and never disarmed: every failure, wherever it
// happens, abandons what was running and ends on the error screen. A failure on the error screen
// itself is not caught a second time: the program simply ends.
int RunWithErrorTrap(Pc& pc, GameState& state) {
  try {
    StartUp(pc, state);
    MenuLoop(pc, state);
  } catch (const RunTimeError& error) {
    std::cerr << RunTimeErrorLine(error) << std::endl;
  } catch (const std::exception& failure) {
    // Anything else that fails (memory for the buffers, a bug) ends on the error screen too; the
    // line on standard error tells it from a run-time error.
    std::cerr << UnexpectedFailureLine(failure) << std::endl;
  }
  try {
    ErrorScreen(pc);
  } catch (const RunTimeError&) {
  } catch (const std::exception&) {
  }
  return 0;
}

}  // namespace

int RunPicswap(Host& host, const std::filesystem::path& dataDirectory) {
  Pc pc(host, DataFiles(dataDirectory));
  GameState state;
  int status = 0;
  try {
    status = RunWithErrorTrap(pc, state);
  } catch (const ProgramEnd& end) {
    status = end.Status();
  }
  pc.toneTimer.Stop();
  host.Finish(status);
  return status;
}

}  // namespace picswap
