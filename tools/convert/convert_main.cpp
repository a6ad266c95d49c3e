// SPDX-License-Identifier: MIT
// picswap-convert: makes the puzzle's RIREZ.pal and RIREZ.grh from a player's own PNG or JPEG.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert_rgba.h"
#include "image_decoding.h"
#include "picture_converter.h"
#include "puzzle_files.h"

namespace {

using namespace picswap::convert;

constexpr std::size_t kMaxInputBytes = 256U << 20;

struct Arguments {
  std::string image;
  std::filesystem::path outDirectory = ".";
  ConvertOptions options;
};

void PrintUsage() {
  std::fputs(
      "usage: picswap-convert IMAGE [--out DIR] [--dither] [--square-pixels]\n"
      "Turns a PNG or JPEG picture into the puzzle's RIREZ.pal and RIREZ.grh in DIR (default:\n"
      "the current directory). The picture is scaled and cropped to fill the board as the game\n"
      "shows it: on a 4:3 screen, where each pixel is 1.2 times as tall as it is wide.\n"
      "  --dither         spread the colour error (Floyd-Steinberg): finer shading, some grain\n"
      "  --square-pixels  fit the picture to square pixels (for picswap --square-pixels)\n",
      stderr);
}

std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--out" && i + 1 < argc) {
      arguments.outDirectory = argv[++i];
    } else if (argument == "--dither") {
      arguments.options.dither = Dither::FloydSteinberg;
    } else if (argument == "--square-pixels") {
      arguments.options.shape = PixelShape::Square;
    } else if (!argument.starts_with("--") && arguments.image.empty()) {
      arguments.image = argument;
    } else {
      return std::nullopt;
    }
  }
  if (arguments.image.empty()) return std::nullopt;
  return arguments;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "picswap-convert: %s\n", message.c_str());
  return 1;
}

void ReportSamples(const ConvertedPicture& picture) {
  if (picture.samples.shared > 0) {
    std::fprintf(stderr, "picswap-convert: %s\n",
                 SharedSamplesNotice(picture.samples.shared).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) {
    PrintUsage();
    return 2;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(arguments->outDirectory, error)) {
    return Fail("no such directory: " + arguments->outDirectory.string());
  }
  std::vector<std::uint8_t> bytes;
  std::string failure = ReadWholeFile(arguments->image, kMaxInputBytes, bytes);
  if (!failure.empty()) return Fail(failure);
  RgbImage image;
  failure = DecodeImage(bytes, image);
  if (!failure.empty()) return Fail(arguments->image + ": " + failure);

  const ConvertedPicture picture = ConvertPicture(image, arguments->options);
  ReportSamples(picture);
  failure = WriteAll(arguments->outDirectory, {{"RIREZ.pal", PaletteFileBytes(picture.palette)},
                                               {"RIREZ.grh", PictureFileBytes(picture.screen)}});
  if (!failure.empty()) return Fail(failure);
  return 0;
}
