// SPDX-License-Identifier: MIT
// A player's own photo as the next puzzle: dropped on the window or named on the command line,
// decoded and converted by picswap-convert's code, and written as the pair RIREZ.pal and RIREZ.grh
// in the data directory, both or neither.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "convert_rgba.h"

namespace picswap {

// What became of a photo: taken (the pair is written) or refused, and the words for the player.
struct PhotoOutcome {
  bool taken = false;
  std::string message;
};

// The photo's files in the pixel shape of the window, or why the photo is refused. The slow part,
// safe off the program's thread: it reads the photo and writes nothing.
[[nodiscard]] convert::PuzzleFiles ConvertPhoto(const std::filesystem::path& photo,
                                                bool squarePixels);

// Writes the converted files into the data directory as one pair; a refusal writes nothing.
[[nodiscard]] PhotoOutcome StorePhoto(const convert::PuzzleFiles& files,
                                      const std::filesystem::path& dataDirectory);

// The photo converted and stored at once (the command line, before the first puzzle).
[[nodiscard]] PhotoOutcome TakePhoto(const std::filesystem::path& photo, bool squarePixels,
                                     const std::filesystem::path& dataDirectory);

// Photos dropped on the window: each is converted on a worker thread while the program runs on;
// the program's thread collects the result at a poll point and writes the pair there, between
// two reads of the puzzle's files, since the game reads them only when a puzzle starts. A photo
// dropped while another converts takes its place: the earlier one is converted but not stored.
class PhotoDrop {
 public:
  PhotoDrop(std::filesystem::path dataDirectory, bool squarePixels)
      : dataDirectory_(std::move(dataDirectory)), squarePixels_(squarePixels) {}
  ~PhotoDrop();
  PhotoDrop(const PhotoDrop&) = delete;
  PhotoDrop& operator=(const PhotoDrop&) = delete;

  void Start(const std::filesystem::path& photo);
  // At a poll point: the outcome of the photo whose conversion has ended, stored (a refusal
  // names the file); nullopt while none has.
  [[nodiscard]] std::optional<PhotoOutcome> Collect();
  [[nodiscard]] bool Busy() const { return pending_.valid(); }

 private:
  std::filesystem::path dataDirectory_;
  bool squarePixels_;
  std::filesystem::path converting_;  // the photo pending_ converts
  std::future<convert::PuzzleFiles> pending_;
  std::optional<std::filesystem::path> next_;  // dropped while pending_ converts
};

}  // namespace picswap
