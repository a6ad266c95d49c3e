// SPDX-License-Identifier: MIT
// Writes a session played in the window as a script of the headless protocol, so that the
// headless host replays it to the same end.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "hosts/common/button_set.h"
#include "hosts/protocol/command.h"
#include "platform/keyboard.h"

namespace picswap {

// How a recorded session ended.
enum class SessionEnd {
  Closed,  // the window was closed: the replay quits at the same moment
  Ended,   // the program ended by itself (or by the interrupt key, recorded as a key)
};

// Every input is noted with the program time at which the program got it (nanoseconds on the
// clock its tone timer runs on) and the number of the poll point that delivered it. The script
// places each input at the same program time, to the millisecond, with `run` between them; inputs
// of one poll point go together, and inputs of different poll points at least 1 ms apart, so that
// the headless program polls between them too. The first clock read after each input is written
// as a `clock` line, which makes the headless clock give exactly the same time of day there: the
// scramble at a puzzle start is seeded from it.
class SessionRecorder {
 public:
  // startHundredths: the time of day when the program time was 0, for the header line.
  SessionRecorder(std::ostream& out, std::int32_t startHundredths);

  void KeyTyped(const Key& key, std::int64_t ns, std::uint64_t poll);
  void Interrupt(std::int64_t ns, std::uint64_t poll);
  // The mouse device moved to (x, y) in mouse units, before the driver holds it in its range.
  void Moved(int x, int y, std::int64_t ns, std::uint64_t poll);
  // The buttons held now (button bits).
  void ButtonsHeld(int buttons, std::int64_t ns, std::uint64_t poll);
  // The program read the time of day.
  void ClockRead(std::int32_t hundredths);
  // The program has ended at this moment; writes the last lines.
  void End(SessionEnd how, std::int64_t ns, std::uint64_t poll);

 private:
  // Writes the `run` that brings the script to this input's moment, unless it came with the last.
  void Advance(std::int64_t ns, std::uint64_t poll);
  void Write(const std::string& line);
  void Line(const Command& command);

  std::ostream& out_;
  std::int64_t scriptMs_ = 0;   // program time the script has reached
  std::uint64_t lastPoll_ = 0;  // the poll point of the last input written (0: none yet)
  bool clockWritten_ = false;   // a clock line since the last input
  ButtonSet buttons_;
  bool ended_ = false;
};

}  // namespace picswap
