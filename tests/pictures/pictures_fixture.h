// SPDX-License-Identifier: MIT
// A machine whose data files live in a directory of their own, for the palette and picture tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "board/game_state.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "support/fake_host.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {

class PicturesFixture : public ::testing::Test {
 protected:
  PicturesFixture() { AllocateBoardBuffers(state); }

  // A picture file: the 7-byte header, then data.
  static std::string PictureFile(std::uint16_t segment, std::uint16_t offset, std::uint16_t length,
                                 const std::string& data, std::uint8_t marker = 0xFD) {
    std::string bytes;
    bytes += static_cast<char>(marker);
    for (const std::uint16_t word : {segment, offset, length}) {
      bytes += static_cast<char>(word & 0xFF);
      bytes += static_cast<char>(word >> 8);
    }
    return bytes + data;
  }

  // count bytes that each tell their own position (mod 251), never 0, so a misplaced or missing
  // byte shows.
  static std::string CountingBytes(std::size_t count, int start = 0) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
      bytes += static_cast<char>(1 + (start + i) % 251);
    }
    return bytes;
  }

  // The number of the run-time error that call raises, or 0 when it raises none.
  template <typename Call>
  static int ErrorOf(Call&& call) {
    try {
      call();
    } catch (const RunTimeError& error) {
      return static_cast<int>(error.Number());
    }
    return 0;
  }

  void FillScreen(std::uint8_t colour) { pc.video.pixels.fill(colour); }

  TempDataDir dir;
  FakeHost host;
  Pc pc{host, DataFiles(dir.Path())};
  GameState state;
};

}  // namespace picswap::testing
