// SPDX-License-Identifier: MIT
// The window's size and full-screen state, remembered per user between runs.
#include "hosts/sdl/window_settings.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace picswap {

namespace {

std::optional<int> Side(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < kSmallestWindowSide || value > kLargestWindowSide) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::filesystem::path> WindowSettingsFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (config != nullptr && *config == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return std::nullopt;
  }
  return base / "picswap" / "window.conf";
}

WindowSettings ReadWindowSettings(const std::filesystem::path& file) {
  WindowSettings settings;
  std::ifstream in(file);
  std::string line;
  for (int lines = 0; lines < 100 && std::getline(in, line); ++lines) {
    std::istringstream words(line);
    std::string name;
    std::string value;
    std::string extra;
    if (!(words >> name >> value) || (words >> extra)) {
      continue;
    }
    if (name == "width") {
      settings.width = Side(value).value_or(0);
    } else if (name == "height") {
      settings.height = Side(value).value_or(0);
    } else if (name == "fullscreen" && (value == "0" || value == "1")) {
      settings.fullscreen = value == "1";
    }
  }
  if (settings.width == 0 || settings.height == 0) {
    settings.width = settings.height = 0;  // a size is both sides or none
  }
  return settings;
}

bool WriteWindowSettings(const std::filesystem::path& file, const WindowSettings& settings) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path temporary =
      file.parent_path() / (file.filename().string() + "." + std::to_string(getpid()) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::trunc);
    if (settings.width > 0 && settings.height > 0) {
      out << "width " << settings.width << "\nheight " << settings.height << "\n";
    }
    out << "fullscreen " << (settings.fullscreen ? 1 : 0) << "\n";
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace picswap
