// SPDX-License-Identifier: MIT
// The window's size and full-screen state, remembered per user between runs.
#include "hosts/sdl/window_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

// Creates the file for writing only if this call makes it: never opens what is there already, be
// it a file or a link planted under that name.
int CreateExclusively(const std::filesystem::path& file) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = open(file.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST) {
    // A leftover of an earlier run under the same process number, or something planted: the name
    // is removed (a link, not what it leads to) and made afresh.
    unlink(file.c_str());
    fd = open(file.c_str(), kFlags, 0644);
  }
  return fd;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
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
  const std::filesystem::path temporary =
      file.parent_path() / (file.filename().string() + "." + std::to_string(getpid()) + ".tmp");
  const int fd = CreateExclusively(temporary);
  if (fd < 0) {
    return false;
  }
  const bool written = WriteAll(fd, SettingsText(settings));
  if (close(fd) != 0 || !written) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace picswap
