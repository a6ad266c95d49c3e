// SPDX-License-Identifier: MIT
// Drives picswap in-process on the headless host, one protocol command at a time, for tests.
#include "support/headless_session.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "app/program.h"
#include "hosts/headless/command_channel.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/run_headless.h"
#include "platform/clock.h"

namespace picswap {

namespace {

// One line of the program's answer; endsAnswer marks the closing ok, error or exit line, so that
// Command knows where the answer to one command stops.
struct AnswerLine {
  std::string text;
  bool endsAnswer = false;
};

}  // namespace

// Commands go to the program's thread and answers come back, each through a queue under one lock.
struct HeadlessSession::Channel final : CommandChannel {
  // Blocks the program's thread until a command is queued; a queued nullopt, which the destructor
  // sends, is handed over unchanged as the closed input.
  std::optional<InputLine> ReadLine() override {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !commands.empty(); });
    std::optional<InputLine> line = std::move(commands.front());
    commands.pop_front();
    return line;
  }

  void WriteLine(std::string_view line, bool endsAnswer) override {
    const std::lock_guard lock(mutex);
    answers.push_back(AnswerLine{std::string(line), endsAnswer});
    changed.notify_all();
  }

  void Send(std::optional<InputLine> line) {
    const std::lock_guard lock(mutex);
    commands.push_back(std::move(line));
    changed.notify_all();
  }

  // The next answer line, or nullopt when the program has ended and said everything.
  std::optional<AnswerLine> Receive() {
    std::unique_lock lock(mutex);
    // Lines written before End are still handed out after it, so a program that has ended loses
    // none of its last lines; nullopt comes only once the queue is empty.
    changed.wait(lock, [this] { return !answers.empty() || ended; });
    if (answers.empty()) {
      return std::nullopt;
    }
    AnswerLine line = std::move(answers.front());
    answers.pop_front();
    return line;
  }

  void WaitUntilEnded() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return ended; });
  }

  // Runs once from the program's thread, after its last WriteLine; notify_all wakes both a Receive
  // and a WaitUntilEnded waiter.
  void End(std::optional<int> status) {
    const std::lock_guard lock(mutex);
    ended = true;
    exitStatus = status;
    changed.notify_all();
  }

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::optional<InputLine>> commands;
  std::deque<AnswerLine> answers;
  bool ended = false;
  std::optional<int> exitStatus;
};

HeadlessSession::HeadlessSession(const std::filesystem::path& dataDir, std::string_view clock)
    : channel_(std::make_unique<Channel>()) {
  const std::optional<std::int32_t> start = ParseClock(clock);
  if (!start) {
    throw std::invalid_argument("clock must be HH:MM:SS.cc");
  }
  // dataDir and start are captured by value so the thread does not depend on the caller's
  // arguments. A thrown exception becomes an answer line that ends the answer, so a waiting
  // Command returns it; End runs in every case, leaving the status empty after a crash.
  program_ = std::thread([this, dataDir, start = *start] {
    std::optional<int> status;
    try {
      HeadlessHost host(*channel_, start);
      status = RunPicswap(host, dataDir);
    } catch (const std::exception& failure) {
      channel_->WriteLine(std::string("crashed: ") + failure.what(), true);
    } catch (...) {
      channel_->WriteLine("crashed", true);
    }
    channel_->End(status);
  });
}

HeadlessSession::~HeadlessSession() {
  // If the program has already ended, this nullopt stays in the queue unread and join returns at
  // once.
  channel_->Send(std::nullopt);
  program_.join();
}

std::vector<std::string> HeadlessSession::Command(std::string_view line) {
  std::vector<std::string> answer;
  {
    // Checked under the lock: when the program has ended and every answer has been taken, nothing
    // is sent and an empty answer comes back.
    const std::lock_guard lock(channel_->mutex);
    if (channel_->ended && channel_->answers.empty()) {
      return answer;
    }
  }
  channel_->Send(InputLine{std::string(line), false});
  // Receive gives nullopt when the program ends without a closing line, which ends the loop with
  // whatever was gathered.
  while (const std::optional<AnswerLine> received = channel_->Receive()) {
    answer.push_back(received->text);
    if (received->endsAnswer) {
      // The exit line is written before End sets the status; waiting here means ExitStatus has its
      // value as soon as Command returns.
      if (received->text.starts_with("exit ")) {
        // The status is known once the program's thread has finished.
        channel_->WaitUntilEnded();
      }
      break;
    }
  }
  return answer;
}

std::optional<int> HeadlessSession::ExitStatus() const {
  const std::lock_guard lock(channel_->mutex);
  return channel_->exitStatus;
}

}  // namespace picswap
