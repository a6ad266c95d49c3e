// SPDX-License-Identifier: MIT
// Drives picswap in-process on the headless host, one protocol command at a time, for tests.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace picswap {

class HeadlessSession {
 public:
  // Starts the program on a thread of its own with its files in dataDir and the virtual clock at
  // clock ("HH:MM:SS.cc"; std::invalid_argument for anything else).
  HeadlessSession(const std::filesystem::path& dataDir, std::string_view clock = "12:00:00.00");
  // Closes the input like a closed window and waits for the program to end.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Sends one command line and returns its answer: the data lines and the closing ok, error or
  // exit line. Once the program has ended it returns nothing.
  std::vector<std::string> Command(std::string_view line);
  // The program's exit status, once it has ended.
  [[nodiscard]] std::optional<int> ExitStatus() const;

 private:
  struct Channel;
  std::unique_ptr<Channel> channel_;
  std::thread program_;
};

}  // namespace picswap
