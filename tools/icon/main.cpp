// SPDX-License-Identifier: MIT
// picswap-icongen: draws the game's icon from the shipped puzzle picture.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "icon_layout.h"
#include "icon_png.h"
#include "icon_scaling.h"
#include "puzzle_screen.h"
#include "window_icon_source.h"

namespace {

using namespace picswap::icon;

// The sizes the desktop's icon theme and the web page's manifest get, and the one the window
// host builds in.
constexpr int kDesktopSizes[] = {32, 48, 64, 128, 192, 256, 512};
constexpr int kWindowSize = 48;

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void Generate(const std::filesystem::path& assets, const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  const RgbaImage master = DrawMasterIcon(LoadPuzzleScreen(assets));
  for (int size : kDesktopSizes) {
    WriteRgbaPng(out / ("picswap-" + std::to_string(size) + ".png"), ResizeSquare(master, size));
  }
  WriteText(out / "window_icon.cpp", WindowIconSource(ResizeSquare(master, kWindowSize)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: picswap-icongen ASSETS_DIR OUT_DIR\n"
               "Writes picswap-32.png ... picswap-512.png and window_icon.cpp into OUT_DIR.\n",
               stderr);
    return 2;
  }
  try {
    Generate(argv[1], argv[2]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "picswap-icongen: %s\n", failure.what());
    return 1;
  }
  return 0;
}
