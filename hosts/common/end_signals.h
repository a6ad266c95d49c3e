// SPDX-License-Identifier: MIT
// SIGTERM and SIGHUP as a polite request to end: the program ends at its next poll point, as when
// its window is closed, so that a stop never cuts a score line's write short.
#pragma once

namespace picswap {

// Installs the handlers for SIGTERM and SIGHUP. They only record the request and wake a waiting
// WaitForInputOrEnd; the host turns the request into the end of the program at its next poll
// point. System calls they interrupt are restarted, so no write fails half-way because of them.
// Calling it again changes nothing.
void CatchEndSignals();

// True once SIGTERM or SIGHUP arrived after CatchEndSignals.
[[nodiscard]] bool EndSignalled();

// Waits until descriptor has input to read (or its end, or an error), or an end signal arrived;
// false when an end was signalled. A host that blocks reading its input waits here first, so that
// a signal arriving just before the read cannot leave it blocked.
[[nodiscard]] bool WaitForInputOrEnd(int descriptor);

}  // namespace picswap
