// SPDX-License-Identifier: MIT
// picswap-picgen: draws the game's title and puzzle pictures and writes their files.
//
//   picswap-picgen <output directory> [--preview <directory>]
//   picswap-picgen --check <directory>
//
// The output is the same, byte for byte, on every run and every machine. --preview also writes
// PNGs enlarged three times, the puzzle once more with the board's grid drawn over it. --check
// reads the puzzle picture file in a directory and tests its header and its sample pixels.
// PICGEN_VERBOSE=1 in the environment lists the palette use and every sample pixel adjusted.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "picture_writer.h"
#include "pictures/picture_bytes.h"
#include "preview_png.h"
#include "sample_points.h"
#include "scene.h"

namespace {

using picswap::picgen::GridOverlay;
using picswap::picgen::Scene;

constexpr int kPreviewScale = 3;

void WriteScene(const Scene& scene, const std::filesystem::path& directory,
                const std::string& pictureName, const std::string& paletteName) {
  picswap::picgen::WriteFile(directory / pictureName,
                             picswap::picgen::PictureFileBytes(scene.image));
  picswap::picgen::WriteFile(directory / paletteName,
                             picswap::picgen::PaletteFileBytes(scene.palette.Entries()));
}

void WritePreviews(const Scene& title, const Scene& puzzle,
                   const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  const auto& write = picswap::picgen::WritePreviewPng;
  write(directory / "title.png", title.image, title.palette.Entries(), kPreviewScale,
        GridOverlay::None);
  write(directory / "puzzle.png", puzzle.image, puzzle.palette.Entries(), kPreviewScale,
        GridOverlay::None);
  write(directory / "puzzle-grid.png", puzzle.image, puzzle.palette.Entries(), kPreviewScale,
        GridOverlay::Board);
}

// The shipped puzzle picture must be a full screen at A000:0000 with 112 distinct samples.
int CheckPuzzleFile(const std::filesystem::path& directory) {
  std::ifstream in(directory / "RIREZ.grh", std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  // Exactly the file the generator writes for a screen: its header and the pixels, nothing after.
  const std::optional<std::vector<uint8_t>> pixels = picswap::DecodeFullScreenPicture(bytes);
  if (!pixels || picswap::EncodeFullScreenPicture(picswap::ScreenPixels(
                     pixels->data(), picswap::kDisplayMemoryBytes)) != bytes) {
    std::cerr << "picswap-picgen: RIREZ.grh is not a full-screen picture file\n";
    return 1;
  }
  picswap::picgen::IndexedImage image;
  for (int i = 0; i < 64000; ++i) image.Set(i % 320, i / 320, (*pixels)[i]);
  const std::string problem = picswap::picgen::CheckSamples(image);
  if (!problem.empty()) {
    std::cerr << "picswap-picgen: RIREZ.grh: " << problem << "\n";
    return 1;
  }
  return 0;
}

int Run(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--check") return CheckPuzzleFile(argv[2]);
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) {
    std::cerr << "usage: picswap-picgen <output directory> [--preview <directory>]\n"
                 "       picswap-picgen --check <directory>\n";
    return 2;
  }
  const std::filesystem::path output = argv[1];
  std::filesystem::create_directories(output);
  const Scene title = picswap::picgen::DrawTitleScene();
  const Scene puzzle = picswap::picgen::DrawPuzzleScene();
  // Previews come first so that a picture that fails the check below can still be looked at.
  if (argc == 4) WritePreviews(title, puzzle, argv[3]);
  // The game tells squares apart by one pixel each; a picture that fails this is not written.
  const std::string problem = picswap::picgen::CheckSamples(puzzle.image);
  if (!problem.empty()) {
    std::cerr << "picswap-picgen: puzzle picture unusable: " << problem << "\n";
    return 1;
  }
  WriteScene(title, output, "TIT.grh", "tit.pal");
  WriteScene(puzzle, output, "RIREZ.grh", "RIREZ.pal");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "picswap-picgen: " << error.what() << "\n";
    return 1;
  }
}
