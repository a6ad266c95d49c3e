// SPDX-License-Identifier: MIT
// The window's size and full-screen state, remembered per user between runs in a small file of
// its own ($XDG_CONFIG_HOME/picswap/window.conf), apart from the game's files.
#pragma once

#include <filesystem>
#include <optional>

namespace picswap {

struct WindowSettings {
  int width = 0;  // the window's size when not full screen; 0: not known
  int height = 0;
  bool fullscreen = false;
  std::optional<int> volume;  // the sound's volume, 0-100; unset: not known
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// Sizes outside these limits are not taken from the file.
inline constexpr int kSmallestWindowSide = 200;
inline constexpr int kLargestWindowSide = 16384;
inline constexpr int kLargestVolume = 100;

// $XDG_CONFIG_HOME/picswap/window.conf, or ~/.config/picswap/window.conf; nullopt when neither
// variable is set.
[[nodiscard]] std::optional<std::filesystem::path> WindowSettingsFile();

// The settings in the file: lines "width N", "height N", "fullscreen 0|1", "volume N". A missing or
// unreadable file, an unknown line or a value out of range leaves that setting unknown.
[[nodiscard]] WindowSettings ReadWindowSettings(const std::filesystem::path& file);

// Writes the settings whole or not at all: to a temporary file beside it (created by this call,
// never opened through a link), then renamed over it.
// Makes the directory when it is missing; false when the file could not be written.
bool WriteWindowSettings(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace picswap
