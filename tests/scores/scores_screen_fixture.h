// SPDX-License-Identifier: MIT
// A machine in the 256-colour mode for the screens of the scores, with a script of keys handed to
// the keyboard one at a time while the code under test waits, and checks run between them.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/game_state.h"
#include "hosts/common/text_readback.h"
#include "platform/pc.h"
#include "support/fake_host.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {

class ScoresScreen : public ::testing::Test {
 protected:
  // Polls between two steps of the script: long enough that a keyboard flush finds the buffer
  // empty and returns before the next key comes.
  static constexpr int kPollsPerStep = 20;
  // A wait this long with nothing left in the script means the code waits for a key that the
  // test never gives.
  static constexpr int kPollsBeforeGivingUp = 200'000;

  struct Tone {
    int divisor;
    int periods;
  };

  ScoresScreen() {
    host.onPoll = [this](Pc&) { NextStep(); };
    pc.toneTimer.SetObserver(
        [this](std::int64_t, int divisor, int periods) { tones.push_back({divisor, periods}); });
    pc.screen.SetScreenMode(ScreenMode::Graphics);
  }

  // Keys typed one by one, each when the code waits with an empty buffer.
  void Type(std::string_view text) {
    for (const char c : text) {
      Press(Key(c));
    }
  }
  void Press(Key key) { script.push_back(Step{std::move(key), nullptr}); }
  // A check or action run when the code under test next waits, after the keys before it.
  void Then(std::function<void()> action) { script.push_back(Step{Key{}, std::move(action)}); }

  // Lets the tone timer play out everything queued.
  void PlayOutTones() { pc.toneTimer.AdvanceTo(host.NowNs() + 60'000'000'000); }

  [[nodiscard]] std::string Row(int row) const { return ReadTextRow(pc.video, row); }
  [[nodiscard]] CellReading Cell(int row, int column) const {
    return ReadCell(pc.video, row, column);
  }
  // The row as shown, without its trailing blanks.
  [[nodiscard]] std::string Text(int row) const {
    std::string text = Row(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  TempDataDir dir;
  FakeHost host;
  Pc pc{host, DataFiles(dir.Path())};
  GameState state;
  std::vector<Tone> tones;
  // The text of the row above the cursor at each moment a key was handed over: what the screen
  // asked for when the code waited.
  std::vector<std::string> prompts;

 private:
  struct Step {
    Key key;
    std::function<void()> action;
  };

  void NextStep() {
    if (!pc.keyboard.Empty() || ++pollsSinceStep < kPollsPerStep) {
      return;
    }
    if (script.empty()) {
      if (pollsSinceStep > kPollsBeforeGivingUp) {
        throw std::runtime_error("the code waits for a key the test does not give");
      }
      return;
    }
    pollsSinceStep = 0;
    Step step = std::move(script.front());
    script.pop_front();
    if (step.action) {
      step.action();
      return;
    }
    prompts.push_back(pc.screen.Row() > 1 ? Text(pc.screen.Row() - 1) : "");
    pc.keyboard.Push(step.key);
  }

  std::deque<Step> script;
  int pollsSinceStep = 0;
};

}  // namespace picswap::testing
