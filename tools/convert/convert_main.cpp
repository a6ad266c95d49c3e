// SPDX-License-Identifier: MIT
// picswap-convert: makes the puzzle's RIREZ.pal and RIREZ.grh from a player's own PNG or JPEG.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "convert_rgba.h"
#include "image_decoding.h"
#include "puzzle_files.h"

namespace {

using namespace picswap::convert;
namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: picswap-convert IMAGE [--out DIR] [--dither] [--square-pixels]\n"
    "       picswap-convert --help | --version\n"
    "Turns a PNG or JPEG picture into the puzzle's RIREZ.pal and RIREZ.grh in DIR (default:\n"
    "the current directory), replacing both or neither. The picture is scaled and cropped to\n"
    "fill the board as the game shows it: on a 4:3 screen, where each pixel is 1.2 times as\n"
    "tall as it is wide.\n"
    "  --out DIR        write the two files into DIR, which must exist\n"
    "  --dither         spread the colour error (Floyd-Steinberg): finer shading, some grain\n"
    "  --square-pixels  fit the picture to square pixels (for picswap --square-pixels)\n"
    "  --help           show this help\n"
    "  --version        show the version\n";

// outDirectory defaults to "." so that without --out the files go into the current directory.
struct Arguments {
  fs::path image;
  fs::path outDirectory = ".";
  ConvertOptions options;
};
// What the command line asks for: a conversion, a text to print, or a usage mistake.
struct Print {
  const char* text;
};
struct Mistake {
  std::string what;
};
using Request = std::variant<Arguments, Print, Mistake>;

// Reads arguments left to right and stops at the first help, version or mistake; for example
// "--bogus --help" is a mistake, while "--help --bogus" prints help.
Request ParseArguments(int argc, char** argv) {
  // Static, so the c_str() pointer kept in Print stays valid after this function returns.
  static const std::string version = std::string("picswap-convert ") + PICSWAP_VERSION + "\n";
  Arguments arguments;
  bool haveImage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return Print{kUsage};
    if (argument == "--version") return Print{version.c_str()};
    // --out always takes the next argument as its directory, even one that starts with "-".
    if (argument == "--out") {
      if (i + 1 == argc) return Mistake{"--out needs a directory"};
      arguments.outDirectory = argv[++i];
    } else if (argument == "--dither") {
      arguments.options.dither = Dither::FloydSteinberg;
    } else if (argument == "--square-pixels") {
      arguments.options.shape = PixelShape::Square;
    } else if (argument.starts_with("-") && argument != "-") {
      return Mistake{"unknown option " + std::string(argument)};
    } else if (haveImage) {
      return Mistake{"one picture at a time (" + std::string(argument) + ")"};
    } else {
      arguments.image = argument;
      haveImage = true;
    }
  }
  // Help and version need no picture, so the image is only required once every argument has been
  // read.
  if (!haveImage) return Mistake{"which picture? Name a PNG or JPEG file"};
  return arguments;
}

// Returns exit code 1 so callers can write return Fail(...).
int Fail(const std::string& message) {
  std::fprintf(stderr, "picswap-convert: %s\n", message.c_str());
  return 1;
}

// The error_code overload keeps status from throwing; on failure the status reads as not existing
// and is reported as no such directory.
std::string DirectoryProblem(const fs::path& directory) {
  std::error_code error;
  const fs::file_status status = fs::status(directory, error);
  if (!fs::exists(status)) return directory.string() + ": no such directory";
  if (!fs::is_directory(status)) return directory.string() + ": not a directory";
  return "";
}

int Convert(const Arguments& arguments) {
  // The directory is checked before decoding, so a wrong --out fails at once instead of after the
  // work.
  if (const std::string problem = DirectoryProblem(arguments.outDirectory); !problem.empty()) {
    return Fail(problem);
  }
  RgbImage board;
  const std::string failure = DecodeFileToBoard(arguments.image, arguments.options.shape, board);
  if (!failure.empty()) return Fail(arguments.image.string() + ": " + failure);

  const PuzzleFiles files = FilesOf(ConvertBoard(board, arguments.options.dither));
  const fs::path& out = arguments.outDirectory;
  const std::string written =
      WriteAll(out, {{"RIREZ.pal", files.palette}, {"RIREZ.grh", files.picture}});
  if (!written.empty()) return Fail(written);
  // Picks "colour" for exactly one board colour, "colours" otherwise.
  std::printf("picswap-convert: wrote %s and %s (%d %s)\n", (out / "RIREZ.pal").c_str(),
              (out / "RIREZ.grh").c_str(), files.boardColours,
              files.boardColours == 1 ? "colour" : "colours");
  // Flushes stdout so that the success line appears before the notice on stderr when both go to
  // one terminal.
  std::fflush(stdout);
  if (!files.notice.empty()) std::fprintf(stderr, "picswap-convert: %s\n", files.notice.c_str());
  return 0;
}

}  // namespace

// Exit codes: 0 on success or after printing text, 1 when conversion or the flush fails, 2 for a
// usage mistake.
int main(int argc, char** argv) {
  const Request request = ParseArguments(argc, argv);
  if (const auto* print = std::get_if<Print>(&request)) {
    std::fputs(print->text, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (const auto* mistake = std::get_if<Mistake>(&request)) {
    std::fprintf(stderr, "picswap-convert: %s (see picswap-convert --help)\n",
                 mistake->what.c_str());
    return 2;
  }
  return Convert(std::get<Arguments>(request));
}
