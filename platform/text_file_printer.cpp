// SPDX-License-Identifier: MIT
// The print target of a sequential file: printed items laid out by their own column counter.
#include "platform/screen.h"
#include "platform/text_file_bytes.h"

namespace picswap {

void TextFilePrinter::PrintString(std::string_view text, Separator separator) {
  Put(text);
  ApplySeparator(separator);
}

void TextFilePrinter::PrintInteger(std::int16_t value, Separator separator) {
  Put(FormatNumber(value));
  ApplySeparator(separator);
}

void TextFilePrinter::Put(std::string_view text) {
  bytes_.append(text);
  for (const char character : text) {
    const auto code = static_cast<std::uint8_t>(character);
    if (character == kCarriageReturn) {
      column_ = 0;
    } else if (code >= ' ') {
      ++column_;  // an 8-bit counter: it wraps after 255
    }
  }
}

void TextFilePrinter::ApplySeparator(Separator separator) {
  switch (separator) {
    case Separator::LineEnd:
      Put(kLineEnd);
      break;
    case Separator::NoSeparator:
      break;
    case Separator::NextZone:
      // A file has no line width: the blanks are always written.
      Put(std::string(static_cast<std::size_t>(ZoneBlanks(column_)), ' '));
      break;
  }
}

}  // namespace picswap
