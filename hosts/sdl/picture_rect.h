// SPDX-License-Identifier: MIT
// Where the picture sits in a window: the letterboxed 4:3 rectangle, and the mouse units under a
// window point and back.
#pragma once

#include "platform/mouse.h"  // MouseUnits: the driver's units over the display

namespace picswap {

// The display's shape on a PC monitor: 320 x 200 pixels filling a 4:3 screen, so each pixel is
// 1.2 times taller than wide.
inline constexpr int kAspectWidth = 4;
inline constexpr int kAspectHeight = 3;

// A rectangle in window (or output) points.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The largest 4:3 rectangle centred in the window; the rest are black bars. Empty for a window
// without area (a minimised one).
[[nodiscard]] PictureRect FitPicture(int windowWidth, int windowHeight);

// The shape the picture is shown in: 4:3 like a PC monitor, or 320:200 with square pixels.
struct PictureShape {
  int width = kAspectWidth;
  int height = kAspectHeight;
};
inline constexpr PictureShape kMonitorShape{kAspectWidth, kAspectHeight};
inline constexpr PictureShape kSquarePixelShape{8, 5};
// The largest rectangle of that shape centred in the window.
[[nodiscard]] PictureRect FitPicture(int windowWidth, int windowHeight, PictureShape shape);

[[nodiscard]] bool Contains(const PictureRect& rect, int x, int y);

// The mouse units under a window point; a point beside the picture gives the nearest edge.
[[nodiscard]] MouseUnits MouseFromWindow(const PictureRect& rect, int windowX, int windowY);

// A window point that maps back to these mouse units (exactly so whenever the picture is at least
// 640 x 200 points; a smaller picture has fewer points than units).
struct WindowPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};
[[nodiscard]] WindowPoint WindowFromMouse(const PictureRect& rect, MouseUnits units);

}  // namespace picswap
