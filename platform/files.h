// SPDX-License-Identifier: MIT
// The file service: the few ways the program reads and writes whole files, each safe by
// construction. Nothing else in the program opens a file by its name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace picswap {

// An open descriptor, closed when it goes.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  [[nodiscard]] int Get() const { return descriptor_; }
  [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }
  // Gives the descriptor up without closing it.
  [[nodiscard]] int Release();
  // Closes now; the system's error code, or 0.
  [[nodiscard]] int Close();

 private:
  int descriptor_ = -1;
};

// How much of a file is read, by the kind of file.
struct ReadLimit {
  enum class Beyond {
    Refused,  // a longer file is refused: it is not a file of this kind
    Ignored,  // only the first bytes count; the rest is never read
  };
  std::size_t bytes = 0;
  Beyond beyond = Beyond::Refused;
};

enum class WhenMissing {
  Fails,         // error 53
  CreatedEmpty,  // created empty, and read as such; opened for reading only where it may not be
                 // written
};

// The bytes of a regular file, at most limit.bytes of them. The file is opened without waiting
// (a pipe or a device never holds the program) and must be a regular file: a directory fails with
// error 70, a pipe or a device with 57, a longer file that the limit refuses with 57, each with a
// reason for the line on standard error.
[[nodiscard]] std::string ReadFileBytes(const std::filesystem::path& path, ReadLimit limit,
                                        WhenMissing missing = WhenMissing::Fails);

// A regular file opened for reading in pieces, checked as ReadFileBytes checks it.
class ReadableFile {
 public:
  enum class Other {
    Refused,      // anything but a regular file fails
    ReadAsEmpty,  // a pipe or a device opens and reads as empty; a directory fails
  };
  // Opens the file without waiting; a regular file longer than maxBytes is refused.
  [[nodiscard]] static ReadableFile Open(const std::filesystem::path& path, std::int64_t maxBytes,
                                         Other other = Other::Refused);

  // The file's length when it was opened (0 for a pipe or a device).
  [[nodiscard]] std::int64_t Size() const { return size_; }
  [[nodiscard]] int Descriptor() const { return descriptor_.Get(); }
  // The file as a stdio stream, which now owns the descriptor; null when none can be made.
  [[nodiscard]] std::FILE* TakeAsStream();
  // Takes the file's length again (after a lock that waited for a writer).
  void MeasureAgain();

 private:
  ReadableFile(FileDescriptor descriptor, std::int64_t size)
      : descriptor_(std::move(descriptor)), size_(size) {}
  FileDescriptor descriptor_;
  std::int64_t size_ = 0;
};

// Creates the file new and writes the bytes through the descriptor that created it: never opens
// what is there already, never follows a link. False, with nothing written, when the name is taken
// (by a file, a directory or a link, even one that leads nowhere); other failures are run-time
// errors, and leave no file behind.
[[nodiscard]] bool CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

// Puts a new version of the file in its place in one step, so that the name stands at every
// moment for the old version or the new one, whole. The new version is written beside the file
// (beside its target when the name is a symbolic link, which stays one), synchronised and renamed
// over it; it keeps the old file's permissions, and its owner and group where it can.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Removes a file that the program made itself, quietly.
void RemoveQuietly(const std::filesystem::path& path);

// A file written as a stream, such as a recording or a trace.
class OutputFile {
 public:
  enum class Mode { Truncate, Append };
  // Opens or creates the file for writing; a pipe without a reader fails at once instead of
  // waiting.
  [[nodiscard]] static OutputFile Open(const std::filesystem::path& path, Mode mode);
  // Writes all the bytes; false when they could not be written.
  [[nodiscard]] bool Write(std::string_view bytes);
  // Closes the file; false when its bytes could not be written.
  [[nodiscard]] bool Close();

 private:
  explicit OutputFile(FileDescriptor descriptor) : descriptor_(std::move(descriptor)) {}
  FileDescriptor descriptor_;
  bool failed_ = false;
};

// An output stream on an OutputFile.
class OutputFileStream : public std::ostream {
 public:
  explicit OutputFileStream(OutputFile file);
  // Flushes and closes; false when anything could not be written.
  [[nodiscard]] bool Close();

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(OutputFile file);
    OutputFile& File() { return file_; }

   protected:
    int_type overflow(int_type byte) override;
    int sync() override;

   private:
    OutputFile file_;
    std::array<char, 4096> room_{};
  };
  Buffer buffer_;
};

// Writes all the bytes to the descriptor; the system's error code, or 0.
[[nodiscard]] int WriteAllTo(int descriptor, std::string_view bytes);
// Reads the bytes from offset on until room is full or the file ends; -1 with errno set on a
// failure.
[[nodiscard]] std::int64_t ReadAllAt(int descriptor, std::int64_t offset, char* room,
                                     std::size_t size);
// Puts the directory's entries on the medium, so that a rename in it is there too.
void SyncDirectory(const std::filesystem::path& directory);
// The same without an exception: the system's error code, or 0.
[[nodiscard]] int SyncDirectoryQuietly(const std::filesystem::path& directory);

}  // namespace picswap
