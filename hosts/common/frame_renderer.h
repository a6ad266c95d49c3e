// SPDX-License-Identifier: MIT
// Turns the display into colours a host can show: the indexed frame through the colour registers
// with the mouse pointer on top, or the text screen drawn with the font.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/common/source_frame.h"
#include "platform/mouse.h"
#include "platform/point.h"
#include "platform/video_state.h"

namespace picswap {

// An image of 0xAARRGGBB pixels, row by row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// What a player sees, kept as colour indices: in mode 13 the 320 x 200 frame, the colours its
// registers hold now and the pointer's hot spot while it is shown; in the text mode the character
// cells drawn with the 8 x 8 font (textColumns x 8 by 200 pixels) in the 16 text colours. A row
// is looked up in the colours when it is read, with the pointer drawn over it.
struct ShownFrame final : SourceFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;         // width x height, row by row
  std::array<std::uint32_t, 256> colours{};  // 0xAARRGGBB of each index
  std::optional<Point> pointer;              // the hot spot, while the pointer is shown

  [[nodiscard]] int Width() const override { return width; }
  [[nodiscard]] int Height() const override { return height; }
  void Row(int y, std::uint32_t* out) const override;
};

// Takes what the player sees now into frame, reusing its storage.
void CaptureFrame(const VideoState& video, const MouseDriver& mouse, ShownFrame& frame);

// Every row of a frame, as one image.
[[nodiscard]] RgbImage ImageOf(const SourceFrame& frame);

// What a player sees now, as one image (the captured frame with all its rows read).
[[nodiscard]] RgbImage RenderFrame(const VideoState& video, const MouseDriver& mouse);

// An image read as a frame.
class ImageRows final : public SourceFrame {
 public:
  explicit ImageRows(const RgbImage& image) : image_(image) {}
  [[nodiscard]] int Width() const override { return image_.width; }
  [[nodiscard]] int Height() const override { return image_.height; }
  void Row(int y, std::uint32_t* out) const override;

 private:
  const RgbImage& image_;
};

}  // namespace picswap
