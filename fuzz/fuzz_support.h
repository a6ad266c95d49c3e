// SPDX-License-Identifier: MIT
// What the fuzz targets share: a data directory of their own, a machine on a fake host, the
// run-time error a call raises, and a check that stops the fuzzer on a broken promise.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/start_up.h"
#include "board/game_state.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "support/fake_host.h"

namespace picswap::fuzz {

#if defined(PICSWAP_FUZZ_REPLAY)
// Replayed by a test (tests/fuzz): a broken promise is an exception that the test reports with
// the name of the input, and no entry point for libFuzzer is made.
struct FuzzCheckFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
#define FUZZ_CHECK(condition)                                                     \
  do {                                                                            \
    if (!(condition)) {                                                           \
      throw ::picswap::fuzz::FuzzCheckFailure(std::string(__FILE__) + ":" +       \
                                              std::to_string(__LINE__) + ": " #condition); \
    }                                                                             \
  } while (false)
#define PICSWAP_FUZZ_TARGET(function)
#else
// A broken promise is a finding: libFuzzer keeps the input that caused the abort.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
// The fuzzer's entry point, calling the target's function.
#define PICSWAP_FUZZ_TARGET(function)                                                    \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {    \
    return function(data, size);                                                         \
  }
#endif

// Takes an input apart front to back: whole numbers, counted runs of bytes, the rest.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  [[nodiscard]] bool Empty() const { return at_ == size_; }
  // The next byte, or 0 once the input is used up.
  std::uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }
  std::int16_t Int16() {
    const std::uint8_t low = Byte();
    return static_cast<std::int16_t>(low | (Byte() << 8));
  }
  // A byte giving a length of 0-255, then that many bytes (fewer at the end of the input).
  std::string Counted() {
    const std::size_t length = std::min<std::size_t>(Byte(), size_ - at_);
    return Take(length);
  }
  std::string Rest() { return Take(size_ - at_); }

 private:
  std::string Take(std::size_t length) {
    std::string bytes(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return bytes;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A directory of its own for the whole fuzzing run, under TMPDIR (scripts/fuzz.sh points it at a
// memory file system when there is one), removed when the run ends normally.
class FuzzDataDir {
 public:
  FuzzDataDir() {
    static int count = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("picswap-fuzz-" + std::to_string(getpid()) + "-" + std::to_string(count++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~FuzzDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzDataDir(const FuzzDataDir&) = delete;
  FuzzDataDir& operator=(const FuzzDataDir&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] std::filesystem::path File(std::string_view name) const { return path_ / name; }

  void Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(out.good());
  }
  [[nodiscard]] std::string Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
};

// The machine and the game's state, on the tests' fake host, with its files in a FuzzDataDir.
struct FuzzMachine {
  FuzzMachine() { AllocateBoardBuffers(state); }

  FuzzDataDir dir;
  testing::FakeHost host;
  Pc pc{host, DataFiles(dir.Path())};
  GameState state;
};

// The text screen's cells of two displays are alike.
inline bool SameCells(const VideoState& a, const VideoState& b) {
  return std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(),
                    [](const TextCell& x, const TextCell& y) {
                      return x.code == y.code && x.attribute == y.attribute;
                    });
}

// The number of the run-time error that call raises, or 0 when it raises none.
template <typename Call>
int ErrorOf(Call&& call) {
  try {
    call();
  } catch (const RunTimeError& error) {
    return static_cast<int>(error.Number());
  }
  return 0;
}

}  // namespace picswap::fuzz
