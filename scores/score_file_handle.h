// SPDX-License-Identifier: MIT
// The score file's system calls, all in this one place: the file opened under its lock, with
// reads and writes at byte offsets, and the new version of the file written beside it and renamed
// into its place. Every failure is a run-time error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace picswap {

// Waits for the score file's shared lock on descriptor, which was opened from path. False when
// path names another file by the time the lock is held (an append put a new version in its
// place): the caller opens it again. A file system without locks lets everyone through. Never
// fails.
[[nodiscard]] bool LockSharedIfCurrent(int descriptor, const std::filesystem::path& path);
// Lets go of a lock before the descriptor is closed.
void Unlock(int descriptor);

class ScoreFileHandle {
 public:
  // Opens the file for reading and writing, creating it empty when it does not exist, and holds
  // its exclusive lock until it is closed: a second instance waits here for its turn.
  explicit ScoreFileHandle(const std::filesystem::path& path);
  // Closes quietly when Close was not reached (a failure is already on its way).
  ~ScoreFileHandle();
  ScoreFileHandle(const ScoreFileHandle&) = delete;
  ScoreFileHandle& operator=(const ScoreFileHandle&) = delete;

  [[nodiscard]] std::int64_t Size() const;
  // A plain file; not a device or a pipe.
  [[nodiscard]] bool IsRegularFile() const;
  // Reads bytes from offset on; fewer only at the end of the file.
  [[nodiscard]] std::size_t ReadAt(std::int64_t offset, std::span<char> room) const;
  // Writes all the bytes at offset, or fails.
  void WriteAt(std::int64_t offset, std::string_view bytes);
  // Puts the written bytes on the medium.
  void Sync();
  void Close();

 private:
  friend class ReplacementFile;
  std::filesystem::path path_;
  int descriptor_ = -1;
};

// The next version of an open score file, written beside it and put in its place in one step, so
// that the file is at every moment either the old version or the new one, whole.
class ReplacementFile {
 public:
  // Creates "<name>.new" beside the file (beside its target when the name is a symbolic link),
  // exclusively and never through a link, with the old file's permissions. Only the holder of the
  // old file's lock makes one, so a file of that name is the leftover of an append that was cut
  // short, and is removed first.
  explicit ReplacementFile(const ScoreFileHandle& old);
  // Removes the new file when it did not take the old one's place (a failure is on its way).
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Writes the bytes at the end of the new file, or fails.
  void Append(std::string_view bytes);
  // Puts the new file on the medium, renames it over the old one and puts the directory's new
  // entry on the medium.
  void TakeThePlace();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  bool placed_ = false;
};

// For tests: called before every system call that changes a file or a directory, so that a test
// can end the process at any step of an append. Unset in the program.
using FileStepHook = void (*)();
void SetFileStepHook(FileStepHook hook);

}  // namespace picswap
