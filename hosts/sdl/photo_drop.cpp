// SPDX-License-Identifier: MIT
// A player's own photo as the next puzzle, converted off the program's thread.
#include "hosts/sdl/photo_drop.h"

#include <chrono>
#include <exception>

#include "image_decoding.h"
#include "platform/file_pair.h"

namespace picswap {

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

convert::PuzzleFiles ConvertPhoto(const std::filesystem::path& photo, bool squarePixels) {
  const convert::PixelShape shape =
      squarePixels ? convert::PixelShape::Square : convert::PixelShape::Tall;
  convert::RgbImage board;
  const std::string failure = convert::DecodeFileToBoard(photo, shape, board);
  if (!failure.empty()) {
    convert::PuzzleFiles refused;
    refused.refusal = failure;
    return refused;
  }
  return convert::FilesOf(convert::ConvertBoard(board, convert::Dither::None));
}

PhotoOutcome StorePhoto(const convert::PuzzleFiles& files,
                        const std::filesystem::path& dataDirectory) {
  if (!files.refusal.empty()) {
    return {false, files.refusal};
  }
  if (const auto failure = ReplaceTogether(dataDirectory, {{"RIREZ.pal", Text(files.palette)},
                                                           {"RIREZ.grh", Text(files.picture)}})) {
    return {false, "the picture could not be stored: " + failure->path.filename().string()};
  }
  std::string message = "the next puzzle uses the photo";
  if (!files.notice.empty()) {
    message += " (" + files.notice + ")";
  }
  return {true, message};
}

PhotoOutcome TakePhoto(const std::filesystem::path& photo, bool squarePixels,
                       const std::filesystem::path& dataDirectory) {
  return StorePhoto(ConvertPhoto(photo, squarePixels), dataDirectory);
}

PhotoDrop::~PhotoDrop() {
  // The worker reads the photo only; the program waits for it to end before it ends.
  if (pending_.valid()) {
    pending_.wait();
  }
}

void PhotoDrop::Start(const std::filesystem::path& photo) {
  if (pending_.valid()) {
    next_ = photo;  // started once the worker is free, never waited for here
    return;
  }
  converting_ = photo;
  pending_ = std::async(std::launch::async, [photo, squarePixels = squarePixels_] {
    // Nothing thrown on the worker may reach the program's thread as anything but a refusal.
    try {
      return ConvertPhoto(photo, squarePixels);
    } catch (const std::exception& failure) {
      convert::PuzzleFiles refused;
      refused.refusal = std::string("cannot convert it: ") + failure.what();
      return refused;
    }
  });
}

std::optional<PhotoOutcome> PhotoDrop::Collect() {
  if (!pending_.valid() ||
      pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return std::nullopt;
  }
  const convert::PuzzleFiles files = pending_.get();
  if (next_) {
    Start(*next_);
    next_.reset();
    return std::nullopt;
  }
  PhotoOutcome outcome = StorePhoto(files, dataDirectory_);
  if (!outcome.taken) {
    outcome.message = converting_.filename().string() + " refused: " + outcome.message;
  }
  return outcome;
}

}  // namespace picswap
