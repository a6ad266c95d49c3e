// SPDX-License-Identifier: MIT
// The converter's core as one call: RGBA pixels in, the puzzle's two files out.
#include "convert_rgba.h"

#include "cover_scale.h"
#include "pictures/palette_bytes.h"
#include "pictures/picture_bytes.h"

namespace picswap::convert {

namespace {

// 268435456 as 268,435,456.
std::string WithThousands(long long number) {
  // Puts a comma every three digits from the right: "268435456" gets one at 6 and then at 3; the
  // loop stops at 0 so none leads.
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

}  // namespace

std::string PhotoSizeRefusal(long long width, long long height) {
  // A zero or negative side means an empty picture, refused before any size product is formed.
  if (width < 1 || height < 1) return "the picture has no pixels";
  // Sides and product are long long, so even huge widths multiply without int overflow before the
  // limits are compared.
  if (width > kMaxPhotoSide || height > kMaxPhotoSide || width * height > kMaxPhotoPixels) {
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; at most " + WithThousands(kMaxPhotoPixels) + " pixels (16384 x 16384) and " +
           std::to_string(kMaxPhotoSide) + " on a side are taken";
  }
  return "";
}

PuzzleFiles ConvertRgba(int width, int height, std::span<const std::uint8_t> rgba,
                        const ConvertOptions& options) {
  PuzzleFiles files;
  files.refusal = PhotoSizeRefusal(width, height);
  if (!files.refusal.empty()) return files;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  // Needs four bytes per pixel for every row; extra bytes past height rows are never read.
  if (rgba.size() < rowBytes * height) {
    files.refusal = "the pixels are fewer than width x height";
    return files;
  }
  CoverScaler scaler(width, height, kBoardWidth, kBoardHeight, PixelHeight(options.shape));
  // Feeds the scaler row by row as subspans with four bytes per pixel.
  for (int y = 0; y < height; ++y) scaler.AddRow(y, rgba.subspan(y * rowBytes, rowBytes), 4);
  return FilesOf(ConvertBoard(scaler.Result(), options.dither));
}

PuzzleFiles FilesOf(const ConvertedPicture& picture) {
  PuzzleFiles files;
  files.palette = EncodePaletteFile(picture.palette);
  files.picture = EncodeFullScreenPicture(ScreenPixels(picture.screen.data(), kDisplayMemoryBytes));
  files.boardColours = picture.boardColours;
  files.sharedSamples = picture.samples.shared;
  files.notice = SharedSamplesNotice(picture.samples.shared);
  return files;
}

std::string SharedSamplesNotice(int shared) {
  // Zero or fewer shared samples give no notice, so callers print it only when non-empty.
  if (shared <= 0) return "";
  const bool one = shared == 1;
  return std::to_string(shared) + (one ? " square looks" : " squares look") +
         " like an earlier square and " + (one ? "shares" : "share") +
         " its sample colour; the puzzle accepts " + (one ? "it" : "them") + " in either place";
}

}  // namespace picswap::convert
