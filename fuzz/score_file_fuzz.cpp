// SPDX-License-Identifier: MIT
// Fuzzes the score file's reader and appender together: any old file is listed, one score line
// is appended, and the file is listed again. Every line listed before is listed again unchanged,
// the new line follows them, and no byte of the old file is lost: the bytes before the append
// point stay in place and the bytes from its 1Ah on follow the new line (only a lone 1Ah that
// ends the file is written over, as the format has it).
// Input: the move count (2 bytes, little-endian), the name (a length byte and the bytes), then
// the old file.
#include <vector>

#include "fuzz_support.h"
#include "scores/score_file.h"

namespace picswap::fuzz {

namespace {

std::vector<ListedLine> ListAll(const DataFiles& files) {
  std::vector<ListedLine> lines;
  ScoreFileReader reader(files, kScoreFileName);
  while (!reader.EndOfText()) {
    const std::int64_t start = reader.Position();
    lines.push_back(reader.ReadLine());
    FUZZ_CHECK(lines.back().text.size() == kListedLineWidth);
    FUZZ_CHECK(reader.Position() > start);
  }
  // Past the end of the text a read fails, as the listing relies on.
  FUZZ_CHECK(ErrorOf([&] { (void)reader.ReadLine(); }) == 54);
  reader.Close();
  return lines;
}

bool SameLine(const ListedLine& a, const ListedLine& b) {
  return a.text == b.text && a.moveCount.has_value() == b.moveCount.has_value() &&
         (!a.moveCount ||
          (!IsLower(*a.moveCount, *b.moveCount) && !IsLower(*b.moveCount, *a.moveCount)));
}

// The new line as the listing shows it: NUL bytes dropped, cut or filled to 39 characters.
std::string ListedText(std::string lineBytes) {
  lineBytes.resize(lineBytes.size() - 2);  // CR LF
  std::erase(lineBytes, '\0');
  lineBytes.resize(kListedLineWidth, ' ');
  return lineBytes;
}

}  // namespace

int FuzzScoreFile(const std::uint8_t* data, std::size_t size) {
  static FuzzMachine machine;
  FuzzBytes input(data, size);
  const std::int16_t moveCount = input.Int16();
  const std::string name = input.Counted();
  const std::string old = input.Rest();
  machine.dir.Write("SCORE.DAT", old);
  const DataFiles& files = machine.pc.files;

  const std::vector<ListedLine> before = ListAll(files);
  AppendScoreLine(files, "score.dat", "RIREZ", name, moveCount);
  const std::vector<ListedLine> after = ListAll(files);

  FUZZ_CHECK(after.size() == before.size() + 1);
  for (std::size_t i = 0; i < before.size(); ++i) FUZZ_CHECK(SameLine(before[i], after[i]));
  const std::string line = ScoreLineBytes("RIREZ", name, moveCount);
  FUZZ_CHECK(after.back().text == ListedText(line));
  FUZZ_CHECK(after.back().moveCount && after.back().moveCount->Value() == moveCount);

  // Byte by byte: the old text up to its first 1Ah, the new line (after a CR LF that ends an
  // unended last line), then everything of the old file from that 1Ah on but a lone final one.
  const std::string now = machine.dir.Read("SCORE.DAT");
  const std::size_t endOfText = std::min(old.find('\x1A'), old.size());
  const std::string tail = old.substr(endOfText);
  const std::string kept = tail.size() > 1 ? tail : "";
  FUZZ_CHECK(now.size() >= old.size());
  FUZZ_CHECK(now.compare(0, endOfText, old, 0, endOfText) == 0);
  FUZZ_CHECK(now.size() >= endOfText + line.size() + kept.size());
  FUZZ_CHECK(now.compare(now.size() - kept.size() - line.size(), line.size(), line) == 0);
  FUZZ_CHECK(now.compare(now.size() - kept.size(), kept.size(), kept) == 0);
  const std::size_t inserted = now.size() - endOfText - kept.size();
  FUZZ_CHECK(inserted == line.size() ||
             (inserted == line.size() + 2 && now.compare(endOfText, 2, "\r\n") == 0));
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzScoreFile)
