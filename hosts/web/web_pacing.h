// SPDX-License-Identifier: MIT
// When the page's program may wait for input, and how long: the window's idle rule.
#pragma once

namespace picswap {

// For this long after a key or a button the program is answering it: polls do not wait, so that
// its answer reaches the next frame.
inline constexpr double kInputResponseMs = 50;
// A busy program yields to the browser at least this often, so that the page never stalls and
// each display frame shows the program's latest picture.
inline constexpr double kFrameMs = 16;

// How long a poll of a program that changed nothing may wait for input: long when nothing is
// happening, short while tones play or soon after the display changed (a program that watches the
// clock sees each second close to its start). Input ends the wait at once.
[[nodiscard]] int IdleWaitMs(bool tonesRunning, double msSinceChange);

}  // namespace picswap
