// SPDX-License-Identifier: MIT
// Writing the puzzle's files as one pair, so that a failure or a kill leaves the old pair or the
// new one, and reading whole files.
#include "puzzle_files.h"

#include <cstring>

#include "platform/file_pair.h"
#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap::convert {

std::string WriteAll(const std::filesystem::path& directory, const std::vector<OutputFile>& files) {
  std::vector<NamedBytes> named;
  for (const OutputFile& file : files) {
    named.push_back({file.name, std::string(file.bytes.begin(), file.bytes.end())});
  }
  const std::optional<PairFailure> failure = ReplaceTogether(directory, named);
  if (!failure) {
    return "";
  }
  return failure->path.string() + ": " + failure->what + " (" + std::strerror(failure->error) + ")";
}

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) {
  try {
    const std::string read = ReadFileBytes(path, {maxBytes, ReadLimit::Beyond::Refused});
    bytes.assign(read.begin(), read.end());
  } catch (const RunTimeError& failure) {
    return path.string() + ": " + failure.Reason();
  }
  return "";
}

}  // namespace picswap::convert
