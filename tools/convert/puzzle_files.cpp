// SPDX-License-Identifier: MIT
// Writing the puzzle's files as one pair, so that a failure leaves the old pair, and reading
// whole files.
#include "puzzle_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace picswap::convert {

namespace {

namespace fs = std::filesystem;

// Names tried for one temporary or backup file before giving up.
constexpr int kNameAttempts = 100;

std::string Why(const fs::path& path, const std::string& what) {
  return path.string() + ": " + what + " (" + std::strerror(errno) + ")";
}

// A name beside `name` that nothing in the directory has yet: name.<kind><pid>, then .1, .2 ...
fs::path Candidate(const fs::path& directory, const std::string& name, const char* kind,
                   int attempt) {
  std::string candidate = name + "." + kind + std::to_string(getpid());
  if (attempt > 0) candidate += "." + std::to_string(attempt);
  return directory / candidate;
}

bool WriteFully(int descriptor, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return fsync(descriptor) == 0;
}

// Writes the file's bytes to a temporary file created for it alone: O_EXCL never opens what is
// already there (a file, or a symbolic link planted to redirect the write), O_NOFOLLOW never
// follows a link. "" with `created` set, or why not.
std::string WriteTemporary(const fs::path& directory, const OutputFile& file, fs::path& created) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path path = Candidate(directory, file.name, "part", attempt);
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) return Why(directory, "cannot create a file there");
    created = path;
    const bool written = WriteFully(descriptor, file.bytes);
    const bool closed = close(descriptor) == 0;
    return written && closed ? "" : Why(path, "cannot write it");
  }
  return directory.string() + ": no free name for a temporary file";
}

// A second name for the file now at `path`, so that it can be put back: "" with `backup` set
// (left empty when there is no file to keep), or why not.
std::string KeepOld(const fs::path& directory, const std::string& name, fs::path& backup) {
  struct stat status {};
  if (lstat((directory / name).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = EISDIR;  // a folder cannot be renamed over, so nothing is replaced
    return Why(directory / name, "cannot replace it");
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path candidate = Candidate(directory, name, "old", attempt);
    if (link((directory / name).c_str(), candidate.c_str()) == 0) {
      backup = candidate;
      return "";
    }
    if (errno == ENOENT) return "";
    if (errno != EEXIST) return Why(directory / name, "cannot keep the old file");
  }
  return directory.string() + ": no free name for a backup file";
}

struct Slot {
  fs::path temporary;  // the new contents, until renamed into place
  fs::path backup;     // the old file's second name, or empty when there was none
  bool replaced = false;
};

// After a failure: the old files back where they were, the new ones gone.
void PutOldBack(const fs::path& directory, const std::vector<OutputFile>& files,
                const std::vector<Slot>& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const fs::path target = directory / files[i].name;
    if (slots[i].replaced && slots[i].backup.empty()) unlink(target.c_str());
    if (slots[i].replaced && !slots[i].backup.empty())
      rename(slots[i].backup.c_str(), target.c_str());
    if (!slots[i].temporary.empty() && !slots[i].replaced) unlink(slots[i].temporary.c_str());
    if (!slots[i].backup.empty() && !slots[i].replaced) unlink(slots[i].backup.c_str());
  }
}

std::string ReplaceAll(const fs::path& directory, const std::vector<OutputFile>& files,
                       std::vector<Slot>& slots) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (auto failure = WriteTemporary(directory, files[i], slots[i].temporary); !failure.empty()) {
      return failure;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (auto failure = KeepOld(directory, files[i].name, slots[i].backup); !failure.empty()) {
      return failure;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path target = directory / files[i].name;
    if (rename(slots[i].temporary.c_str(), target.c_str()) != 0) {
      return Why(target, "cannot replace it");
    }
    slots[i].replaced = true;
  }
  return "";
}

}  // namespace

std::string WriteAll(const fs::path& directory, const std::vector<OutputFile>& files) {
  std::vector<Slot> slots(files.size());
  const std::string failure = ReplaceAll(directory, files, slots);
  if (!failure.empty()) {
    PutOldBack(directory, files, slots);
    return failure;
  }
  for (const Slot& slot : slots) {
    if (!slot.backup.empty()) unlink(slot.backup.c_str());
  }
  // The renames themselves reach the disk with the directory.
  const int folder = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return "";
}
std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return "no such file: " + path.string();
  if (!std::filesystem::is_regular_file(status)) return "not a regular file: " + path.string();
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "cannot read " + path.string() + ": " + error.message();
  if (size > maxBytes) return "file too large: " + path.string();
  std::ifstream in(path, std::ios::binary);
  bytes.resize(size);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return "cannot read " + path.string();
  }
  return "";
}

}  // namespace picswap::convert
