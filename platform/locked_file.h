// SPDX-License-Identifier: MIT
// A shared file that several copies of the program append to, such as the score file: opened
// under its writers' lock, read and written at byte offsets. The lock is taken on a lock file
// beside it that only those who may write the file can open, so that nobody who can only read it
// can hold the program up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/files.h"

namespace picswap {

// Asked while the program waits for a lock: true ends the wait and the program (ProgramEnd), as
// SIGTERM and SIGHUP end it. A host that catches those signals sets it.
using LockWaitEnd = bool (*)();
void SetLockWaitEnd(LockWaitEnd ended);

// The lock file of a shared file: "<name>.lock" beside its target.
[[nodiscard]] std::filesystem::path LockFileOf(const std::filesystem::path& target);

class LockedFile {
 public:
  // Opens the file for reading and writing, creating it empty when it does not exist, and holds
  // its writers' lock until it is closed: a second copy of the program waits here for its turn.
  explicit LockedFile(const std::filesystem::path& path);
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] int Descriptor() const { return file_.Get(); }
  [[nodiscard]] std::int64_t Size() const;
  // A plain file; not a device or a pipe.
  [[nodiscard]] bool IsRegularFile() const;
  // Reads bytes from offset on; fewer only at the end of the file.
  [[nodiscard]] std::size_t ReadAt(std::int64_t offset, std::span<char> room) const;
  // Writes all the bytes at offset, in one write where the system allows, or fails.
  void WriteAt(std::int64_t offset, std::string_view bytes);
  // Makes sure that the medium has room for bytes at offset (without changing the file's length),
  // so that a write there cannot run out of room half-way; a full medium fails here.
  void Reserve(std::int64_t offset, std::int64_t bytes);
  // Cuts the file back to size.
  void Truncate(std::int64_t size);
  // Puts the written bytes on the medium.
  void Sync();
  void Close();
  // Fails with the run-time error of a system error code, naming this file.
  [[noreturn]] void Fail(int systemError, const char* doing) const;

 private:
  std::filesystem::path path_;
  FileDescriptor file_;
  FileDescriptor lock_;
};

// Opens the file for reading as the listing does, without waiting and within maxBytes: the lock
// is taken shared for a moment, so that a writer's append in progress is finished first, and the
// version of the file the name stands for once it is is opened. A pipe or a device reads as empty.
[[nodiscard]] ReadableFile OpenCurrentVersion(const std::filesystem::path& path,
                                              std::int64_t maxBytes);

}  // namespace picswap
