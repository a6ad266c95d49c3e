// SPDX-License-Identifier: MIT
// Fuzzes the name entry with random key sequences: the line editor keeps its text at most 255
// characters with the cursor inside it and lets no CR or 1Ah into a name; the field rules take a
// field that is a piece of the line and refuse only what they say; and the name entry on the
// screen, where the completion asks for the name, returns what the editor and the field rules
// give, asked again after every refused line.
#include <optional>
#include <vector>

#include "fuzz_support.h"
#include "platform/input_field.h"
#include "platform/line_editor.h"
#include "scores/name_entry.h"

namespace picswap::fuzz {

namespace {

// A NUL byte starts a key without a character code: the next byte is its scan code.
std::vector<Key> KeysOf(FuzzBytes input) {
  std::vector<Key> keys;
  while (!input.Empty()) {
    const auto c = static_cast<char>(input.Byte());
    keys.push_back(c == '\0' ? ScanKey(input.Byte()) : Key(c));
  }
  return keys;
}

// The keys once the input's keys have run out: Escape and Enter, an empty line, which is taken.
Key KeyAfterTheInput(std::size_t beyond) { return Key(beyond % 2 == 0 ? '\x1B' : '\r'); }

// What may stand in a typed line: printable characters and the control characters that the
// editing keys type (Ctrl+A, D, O, P, Q, S, V, W, X, Y). Never a CR, LF or 1Ah.
bool Typeable(unsigned char c) {
  constexpr std::string_view kControls = "\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19";
  return c >= 0x20 || kControls.find(static_cast<char>(c)) != kControls.npos;
}

void CheckField(std::string_view line, const std::optional<std::string>& field) {
  if (!field) return;
  FUZZ_CHECK(field->size() <= line.size());
  FUZZ_CHECK(line.find(*field) != line.npos);
  const std::size_t start = line.find_first_not_of(" \t\n");
  const bool quoted = start != line.npos && line[start] == '"';
  if (!quoted) {
    FUZZ_CHECK(field->find(',') == field->npos);
    FUZZ_CHECK(field->empty() || (field->back() != ' ' && field->front() != ' '));
  }
}

// The names the entry must return: each line as the editor makes it, refused lines asked again;
// once the keys run out, Escape and Enter give an empty line. None when Ctrl+C ends the program.
std::optional<std::string> ModelName(const std::vector<Key>& keys) {
  LineEditor editor;
  for (std::size_t i = 0;; ++i) {
    const Key key = i < keys.size() ? keys[i] : KeyAfterTheInput(i - keys.size());
    const EditOutcome outcome = editor.Press(key);
    FUZZ_CHECK(editor.Text().size() <= LineEditor::kMaxLength);
    FUZZ_CHECK(editor.Cursor() <= editor.Text().size());
    for (const char c : editor.Text()) FUZZ_CHECK(Typeable(static_cast<unsigned char>(c)));
    if (outcome == EditOutcome::Break) return std::nullopt;
    if (outcome != EditOutcome::Entered) continue;
    const std::optional<std::string> field = TakeField(editor.Text());
    CheckField(editor.Text(), field);
    if (field) return field;
    editor = LineEditor();
  }
}

}  // namespace

int FuzzNameEntry(const std::uint8_t* data, std::size_t size) {
  // The field rules on any line at all, also lines no editor makes.
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  CheckField(raw, TakeField(raw));

  const std::vector<Key> keys = KeysOf(FuzzBytes(data, size));
  const std::optional<std::string> expected = ModelName(keys);

  // The name entry on the screen, where the completion asks for it.
  testing::FakeHost host;
  Pc pc{host, DataFiles("/nonexistent")};
  pc.screen.SetScreenMode(ScreenMode::Graphics);
  pc.screen.SetTextColour(250);
  pc.screen.SetCursor(10, 4);
  std::size_t next = 0;
  host.onPoll = [&](Pc& machine) {
    if (!machine.keyboard.Empty()) return;
    const std::size_t i = next++;
    machine.keyboard.Push(i < keys.size() ? keys[i] : KeyAfterTheInput(i - keys.size()));
  };
  const VideoState before = pc.video;
  std::optional<std::string> name;
  try {
    name = EnterName(pc);
  } catch (const ProgramEnd&) {
  }
  FUZZ_CHECK(name == expected);
  FUZZ_CHECK(pc.video.registers == before.registers);
  FUZZ_CHECK(pc.video.mode == ScreenMode::Graphics);
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzNameEntry)
