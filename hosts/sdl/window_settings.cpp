// SPDX-License-Identifier: MIT
// The window's size and full-screen state, remembered per user between runs.
#include "hosts/sdl/window_settings.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

std::optional<int> Side(const std::string& text) {
  if (text.empty() || text.size() > 5 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < kSmallestWindowSide || value > kLargestWindowSide) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> Volume(const std::string& text) {
  if (text.empty() || text.size() > 3 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  return value <= kLargestVolume ? std::optional<int>(value) : std::nullopt;
}

// A settings file is a few short lines; anything longer is no settings file.
constexpr ReadLimit kSettingsLimit{16 * 1024, ReadLimit::Beyond::Refused};

// The file's text; empty when there is none or it cannot be read as a settings file (a pipe, a
// device, a directory, a file far too long), so that the settings are left unknown.
std::string SettingsFileText(const std::filesystem::path& file) {
  try {
    return ReadFileBytes(file, kSettingsLimit);
  } catch (const RunTimeError&) {
    return {};
  }
}

std::string SettingsText(const WindowSettings& settings) {
  std::ostringstream out;
  if (settings.width > 0 && settings.height > 0) {
    out << "width " << settings.width << "\nheight " << settings.height << "\n";
  }
  out << "fullscreen " << (settings.fullscreen ? 1 : 0) << "\n";
  if (settings.volume) {
    out << "volume " << *settings.volume << "\n";
  }
  return out.str();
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
  std::istringstream in(SettingsFileText(file));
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
    } else if (name == "volume") {
      settings.volume = Volume(value);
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
  // The new settings are written beside the old ones and renamed over them in one step.
  try {
    ReplaceFile(file, SettingsText(settings));
  } catch (const RunTimeError&) {
    return false;
  }
  return true;
}

}  // namespace picswap
