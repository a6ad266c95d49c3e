// SPDX-License-Identifier: MIT
// Where the program's data files live, and how their names are found without regard to case.
#include "platform/data_files.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace picswap {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::filesystem::path DataFiles::Resolve(std::string_view name) const {
  const std::filesystem::path asGiven = directory_ / std::filesystem::path(name);
  std::error_code error;
  if (std::filesystem::exists(asGiven, error)) {
    return asGiven;
  }
  // Several entries may differ only in case; the first in name order wins, so the choice does
  // not depend on the order the directory lists them in.
  std::vector<std::filesystem::path> matches;
  std::filesystem::directory_iterator entries(directory_, error);
  for (const std::filesystem::directory_iterator end; !error && entries != end;
       entries.increment(error)) {
    const std::filesystem::path& path = entries->path();
    if (SameNameIgnoringCase(path.filename().string(), name)) {
      matches.push_back(path);
    }
  }
  if (matches.empty()) {
    return asGiven;
  }
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace picswap
