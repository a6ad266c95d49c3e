// SPDX-License-Identifier: MIT
// Writes a session played in the window as a script of the headless protocol.
#include "hosts/sdl/session_recorder.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "hosts/headless/command_parser.h"
#include "platform/mouse.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;

// Every name the protocol knows for a key of the type-ahead, besides the printable characters.
std::vector<std::string> KeyNames() {
  std::vector<std::string> names = {"Escape", "Enter",     "Backspace", "Tab",       "Space",
                                    "Up",     "Down",      "Left",      "Right",     "Home",
                                    "End",    "Insert",    "Delete",    "PgUp",      "PgDn",
                                    "Ctrl+Left", "Ctrl+Right", "Ctrl+End", "Ctrl+Home", "Ctrl+PgDn"};
  for (int n = 1; n <= 10; ++n) {
    names.push_back("F" + std::to_string(n));
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    names.push_back(std::string("Alt+") + letter);
    if (letter != 'C') {  // Ctrl+C is the interrupt key, not a key of the type-ahead
      names.push_back(std::string("Ctrl+") + letter);
    }
  }
  return names;
}

constexpr std::array<std::pair<int, const char*>, 3> kButtonNames{
    {{kLeftButton, "left"}, {kRightButton, "right"}, {kMiddleButton, "middle"}}};

}  // namespace

std::optional<std::string> ProtocolKeyName(const Key& key) {
  if (!key.HasScanCode() && key.character > ' ' && key.character != 127) {
    return std::string(1, key.character);
  }
  // The names are looked up through the parser itself, so that a name always means its key.
  static const std::vector<std::string> names = KeyNames();
  for (const std::string& name : names) {
    if (ParseKeyName(name) == KeyStroke(key)) {
      return name;
    }
  }
  return std::nullopt;
}

std::string FormatTimeOfDay(std::int32_t hundredths) {
  const int h = hundredths / 100;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", (h / 3600) % 24, (h / 60) % 60, h % 60,
                hundredths % 100);
  return text;
}

SessionRecorder::SessionRecorder(std::ostream& out, std::int32_t startHundredths) : out_(out) {
  Line("# picswap --headless --clock " + FormatTimeOfDay(startHundredths) + " < this file");
  Line("# A session played in the picswap window; replay it with the line above, or in the");
  Line("# window with picswap --replay this file.");
}

void SessionRecorder::Advance(std::int64_t ns, std::uint64_t poll) {
  if (poll == lastPoll_) {
    return;  // delivered together with the last input
  }
  const std::int64_t targetMs = (ns + kNsPerMs / 2) / kNsPerMs;
  // The program polled in between: so must the replay, for at least 1 ms (ten polls headless).
  std::int64_t runMs = std::max<std::int64_t>(1, targetMs - scriptMs_);
  scriptMs_ += runMs;
  while (runMs > 0) {
    const std::int64_t step = std::min(runMs, kMaxRunMilliseconds);
    Line("run " + std::to_string(step));
    runMs -= step;
  }
  lastPoll_ = poll;
  clockWritten_ = false;
}

void SessionRecorder::KeyTyped(const Key& key, std::int64_t ns, std::uint64_t poll) {
  const std::optional<std::string> name = ProtocolKeyName(key);
  if (!name) {
    return;  // the window gives no such key; nothing the protocol could say
  }
  Advance(ns, poll);
  Line("key " + *name);
}

void SessionRecorder::Interrupt(std::int64_t ns, std::uint64_t poll) {
  Advance(ns, poll);
  Line("key Ctrl+Break");
}

void SessionRecorder::Moved(int x, int y, std::int64_t ns, std::uint64_t poll) {
  Advance(ns, poll);
  Line("move " + std::to_string(x) + " " + std::to_string(y));
}

void SessionRecorder::ButtonsHeld(int buttons, std::int64_t ns, std::uint64_t poll) {
  if (buttons == buttons_) {
    return;
  }
  Advance(ns, poll);
  for (const auto& [bit, name] : kButtonNames) {
    if ((buttons & bit) != (buttons_ & bit)) {
      Line(std::string((buttons & bit) != 0 ? "press " : "release ") + name);
    }
  }
  buttons_ = buttons;
}

void SessionRecorder::ClockRead(std::int32_t hundredths) {
  if (clockWritten_ || ended_) {
    return;
  }
  Line("clock " + FormatTimeOfDay(hundredths));
  clockWritten_ = true;
}

void SessionRecorder::End(SessionEnd how, std::int64_t ns, std::uint64_t poll) {
  if (ended_) {
    return;
  }
  Advance(ns, poll);
  if (how == SessionEnd::Ended) {
    Line("settle");  // the replay runs on until the program has ended by itself
  }
  Line("quit");
  ended_ = true;
  out_.flush();
}

void SessionRecorder::Line(const std::string& text) {
  // Flushed at once: a session that ends abruptly keeps what was played.
  out_ << text << std::endl;
}

}  // namespace picswap
