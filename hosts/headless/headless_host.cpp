// SPDX-License-Identifier: MIT
// The host without a window or sound: a virtual clock that moves only while the program runs, and
// a command protocol that feeds input, lets time pass and reads out what a player would see.
#include "hosts/headless/headless_host.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "hosts/common/end_signals.h"
#include "hosts/common/frame_renderer.h"
#include "hosts/common/png_writer.h"
#include "hosts/common/text_readback.h"
#include "hosts/protocol/command_parser.h"
#include "platform/files.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerMillisecond = 1'000'000;
constexpr std::int64_t kNsPerHundredth = 10'000'000;

std::string FormatTone(std::int64_t startNs, int divisor, int periods) {
  char line[96];
  const double hertz = divisor > 0 ? static_cast<double>(kPitClockHz) / divisor : 0.0;
  std::snprintf(line, sizeof line, "%.3f %.1f %d", static_cast<double>(startNs) / kNsPerMillisecond,
                hertz, periods);
  return line;
}

}  // namespace

HeadlessHost::HeadlessHost(CommandChannel& channel, std::int32_t startHundredths)
    : channel_(channel), timeOfDay_(startHundredths) {}

void HeadlessHost::Attach(Pc& pc) {
  pc_ = &pc;
  pc.toneTimer.SetObserver([this](std::int64_t startNs, int divisor, int periods) {
    tones_.push_back(ToneRecord{startNs, divisor, periods});
  });
}

std::int32_t HeadlessHost::TimeOfDayHundredths() {
  return timeOfDay_.Read(static_cast<std::int32_t>((nowNs_ / kNsPerHundredth) % kHundredthsPerDay));
}

void HeadlessHost::Poll() {
  EndOnSignal();
  ServeCommands();
  AdvanceTo(nowNs_ + kPollStepNs);
}

void HeadlessHost::WaitForToneTimer() {
  EndOnSignal();
  ServeCommands();
  std::int64_t target = nowNs_ + kPollStepNs;
  if (pc_->toneTimer.Running()) {
    target = std::max(pc_->toneTimer.NextPeriodEndNs(), nowNs_ + 1);
  }
  if (budget_ != Budget::None) {
    // A run ends exactly at its deadline; the jump goes on at the next wait.
    target = std::min(target, deadlineNs_);
  }
  AdvanceTo(target);
}

void HeadlessHost::Finish(int status) {
  ending_ = true;
  budget_ = Budget::None;
  answerPending_ = false;
  channel_.WriteLine("exit " + std::to_string(status), true);
}

void HeadlessHost::EndOnSignal() {
  if (!ending_ && EndSignalled()) {
    // SIGTERM or SIGHUP while the program runs: like a closed window, it ends at this poll point.
    ending_ = true;
    pc_->RequestQuit();
  }
}

void HeadlessHost::ServeCommands() {
  while (budget_ == Budget::None && !ending_) {
    if (answerPending_) {
      if (timedOut_) {
        WriteData("timeout");
      }
      WriteOk();
      answerPending_ = false;
    }
    const std::optional<InputLine> line = channel_.ReadLine();
    if (!line) {
      // The end of the input is a closed window.
      ending_ = true;
      pc_->RequestQuit();
      return;
    }
    Execute(*line);
  }
}

void HeadlessHost::AdvanceTo(std::int64_t ns) {
  nowNs_ = ns;
  pc_->toneTimer.AdvanceTo(nowNs_);
  // The driver's position is the device's here: there is no host pointer to move.
  (void)pc_->mouseDriver.TakeWarp();
  if (budget_ == Budget::Settle) {
    WatchForSettling();
  }
  if (budget_ != Budget::None && nowNs_ >= deadlineNs_) {
    EndBudget(budget_ == Budget::Settle);
  }
}

void HeadlessHost::WatchForSettling() {
  if (quiet_.Look(*pc_, nowNs_) >= kSettleQuietNs) {
    EndBudget(false);
  }
}

void HeadlessHost::EndBudget(bool timedOut) {
  budget_ = Budget::None;
  answerPending_ = true;
  timedOut_ = timedOut;
}

void HeadlessHost::GiveBudget(Budget kind, std::int64_t milliseconds) {
  budget_ = kind;
  deadlineNs_ = nowNs_ + milliseconds * kNsPerMillisecond;
  quiet_.Restart(*pc_, nowNs_);
  if (milliseconds == 0) {
    EndBudget(kind == Budget::Settle);
  }
}

void HeadlessHost::Execute(const InputLine& line) {
  if (line.tooLong) {
    WriteError("line too long");
    return;
  }
  const ParseResult parsed = ParseCommand(line.text);
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    WriteError(error->message);
    return;
  }
  Execute(std::get<Command>(parsed));
}

void HeadlessHost::Execute(const Command& command) {
  Pc& pc = *pc_;
  // A command either is answered "ok" once carried out, or gives its answer itself (a file
  // written or an error), or is answered later (a run budget, the program's exit).
  enum class Answer { Ok, Own };
  const Answer answer = std::visit(
      CommandVisitor{
          [&](const cmd::Run& run) {
            GiveBudget(Budget::Run, run.milliseconds);
            return Answer::Own;
          },
          [&](const cmd::Settle& settle) {
            GiveBudget(Budget::Settle, settle.milliseconds);
            return Answer::Own;
          },
          [&](const cmd::Key& key) {
            TypeKeys({key.stroke});
            return Answer::Ok;
          },
          [&](const cmd::Type& type) {
            TypeKeys(type.keys);
            return Answer::Ok;
          },
          [&](const cmd::Move& move) {
            pc.mouseDriver.DeviceMoved(move.x, move.y);
            return Answer::Ok;
          },
          [&](const cmd::Press& press) {
            buttons_.Press(press.button);
            pc.mouseDriver.SetDeviceButtons(buttons_.Bits());
            return Answer::Ok;
          },
          [&](const cmd::Release& release) {
            buttons_.Release(release.button);
            pc.mouseDriver.SetDeviceButtons(buttons_.Bits());
            return Answer::Ok;
          },
          [&](const cmd::Png& png) { return SavePng(png.file) ? Answer::Ok : Answer::Own; },
          [&](const cmd::Dump& dump) { return SaveDump(dump.file) ? Answer::Ok : Answer::Own; },
          [&](const cmd::Text& text) {
            WriteData(ReadTextRow(pc.video, text.row));
            return Answer::Ok;
          },
          [&](const cmd::Cell& cell) {
            return ReadCellCommand(cell.row, cell.column) ? Answer::Ok : Answer::Own;
          },
          [&](const cmd::Pointer&) {
            ReportPointer();
            return Answer::Ok;
          },
          [&](const cmd::Awaiting&) {
            WriteData(AwaitedInputName(pc.keyboard.Awaited()));
            return Answer::Ok;
          },
          [&](const cmd::Tones&) {
            ReportTones();
            return Answer::Ok;
          },
          [&](const cmd::Comment&) { return Answer::Ok; },
          [&](const cmd::Clock& clock) {
            timeOfDay_.Pin(clock.timeOfDay);
            return Answer::Ok;
          },
          [&](const cmd::Quit&) {
            // Like a closed window: the program ends at its next poll point and answers with its
            // exit.
            ending_ = true;
            pc.RequestQuit();
            return Answer::Own;
          },
      },
      command);
  if (answer == Answer::Ok) {
    WriteOk();
  }
}

void HeadlessHost::TypeKeys(const std::vector<KeyStroke>& keys) {
  int dropped = 0;
  for (const KeyStroke& stroke : keys) {
    if (stroke.command == KeyCommand::Interrupt) {
      pc_->RequestBreak();
    } else if (!pc_->keyboard.Push(stroke.key)) {
      ++dropped;
    }
  }
  if (dropped > 0) {
    // A full type-ahead drops keys, as on the PC; the driver hears about it.
    WriteData("dropped " + std::to_string(dropped));
  }
}

bool HeadlessHost::SavePng(const std::string& file) {
  const std::optional<std::string> png = EncodePng(RenderFrame(pc_->video, pc_->mouseDriver));
  if (!png) {
    WriteError("cannot write " + file);
    return false;
  }
  return SaveNewFile(file, *png);
}

bool HeadlessHost::SaveDump(const std::string& file) {
  const VideoState& video = pc_->video;
  std::string bytes(video.pixels.begin(), video.pixels.end());
  for (const Rgb6& level : video.registers) {
    bytes += static_cast<char>(level.red);
    bytes += static_cast<char>(level.green);
    bytes += static_cast<char>(level.blue);
  }
  return SaveNewFile(file, bytes);
}

bool HeadlessHost::SaveNewFile(const std::string& file, std::string_view bytes) {
  // A script may come from anyone: it makes new files only, never replaces one, never writes
  // through a link.
  try {
    if (!CreateNewFile(file, bytes)) {
      WriteError(file + " exists; dump and png make new files only");
      return false;
    }
  } catch (const RunTimeError& failure) {
    WriteError("cannot write " + file + ": " + failure.Reason());
    return false;
  }
  return true;
}

bool HeadlessHost::ReadCellCommand(int row, int column) {
  const VideoState& video = pc_->video;
  if (column > TextRowWidth(video)) {
    WriteError("column outside the screen's " + std::to_string(TextRowWidth(video)));
    return false;
  }
  const CellReading reading = ReadCell(video, row, column);
  if (reading.readable) {
    WriteData(std::to_string(reading.code) + " " + std::to_string(reading.colour));
  } else {
    WriteData("-1 -1");
  }
  return true;
}

void HeadlessHost::ReportPointer() {
  const MouseDriver& mouse = pc_->mouseDriver;
  WriteData(std::to_string(mouse.PixelX()) + " " + std::to_string(mouse.PixelY()) +
            (mouse.PointerShown() ? " shown " : " hidden ") + std::to_string(mouse.RangeLeft()) +
            " " + std::to_string(mouse.RangeTop()) + " " + std::to_string(mouse.RangeRight()) +
            " " + std::to_string(mouse.RangeBottom()));
}

void HeadlessHost::ReportTones() {
  for (const ToneRecord& tone : tones_) {
    WriteData(FormatTone(tone.startNs, tone.divisor, tone.periods));
  }
  tones_.clear();
}

}  // namespace picswap
