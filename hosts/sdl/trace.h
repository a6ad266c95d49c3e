// SPDX-License-Identifier: MIT
// A timing trace of the window host for benchmarks, written when PICSWAP_TRACE names a file.
#pragma once

namespace picswap {

// The moments the trace notes. Each becomes a line "<nanoseconds on CLOCK_MONOTONIC> <event>"
// appended to the file that PICSWAP_TRACE names.
enum class TraceEvent {
  Start,    // the window host starts
  Window,   // the window has been created
  Drawing,  // a frame is about to be drawn and presented (what lies between this and Present is
            // the drawing and the window system's part)
  Present,  // a frame has been presented
  Input,    // a key, text, mouse button or mouse motion event has been handed to the program
};

// Notes the event now. Without PICSWAP_TRACE this costs one test of a flag; the variable is read
// once, at the first call.
void Trace(TraceEvent event);

}  // namespace picswap
