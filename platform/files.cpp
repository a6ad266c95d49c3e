// SPDX-License-Identifier: MIT
// The file service: whole files read within a limit, new files created exclusively, files
// replaced in one step, and output streams.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_errors.h"
#include "platform/next_version.h"

namespace picswap {

namespace {

// Never waits for a pipe's other end or a device, never makes a terminal the controlling one.
constexpr int kReadFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Messages name only the last part of the path, so a long or nested path never reaches the error
// line whole.
std::string NameOf(const std::filesystem::path& path) { return path.filename().string(); }

// These errors mean the file could not be opened for writing or created here (no permission, a
// read-only medium, a running program's file), so an existing file may still open for reading.
bool MayFallBackToReading(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

// A missing file is created empty with mode 0666 as the umask allows. Opening read-write first
// means an existing file needs no second attempt unless writing is refused.
FileDescriptor OpenOrCreate(const std::filesystem::path& path) {
  int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | kReadFlags, 0666);
  int error = errno;
  if (descriptor < 0 && MayFallBackToReading(error)) {
    descriptor = ::open(path.c_str(), O_RDONLY | kReadFlags);
    // A file that is missing and cannot be created fails for the reason it could not be created.
    if (descriptor < 0 && errno != ENOENT) {
      error = errno;
    }
  }
  // The verb follows the error that was kept. For example, a missing parent directory gives ENOENT
  // at the first open, which is not a fallback error, so the message reads "creating" and the
  // file's name.
  if (descriptor < 0) {
    FailCreating(error, (error == ENOENT ? "creating " : "opening ") + NameOf(path));
  }
  return FileDescriptor(descriptor);
}

FileDescriptor OpenExisting(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | kReadFlags);
  if (descriptor < 0) {
    FailOnFile(errno, "opening " + NameOf(path));
  }
  return FileDescriptor(descriptor);
}

// The file's status. Anything but a regular file is refused with "not a regular file": a directory
// with error 70, a pipe or a device with 57, unless those may be read as empty.
struct stat CheckedStatus(int descriptor, const std::filesystem::path& path, bool otherAsEmpty) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    FailOnFile(errno, "opening " + NameOf(path));
  }
  // A directory is refused even when other kinds may be read as empty.
  const bool directory = S_ISDIR(status.st_mode);
  if (directory || (!S_ISREG(status.st_mode) && !otherAsEmpty)) {
    throw RunTimeError(directory ? ErrorNumber::PermissionDenied : ErrorNumber::DeviceIoError,
                       "opening " + NameOf(path), "not a regular file");
  }
  return status;
}

[[noreturn]] void FailTooLong(const std::filesystem::path& path, std::uint64_t limit) {
  throw RunTimeError(ErrorNumber::DeviceIoError, "reading " + NameOf(path),
                     "longer than " + std::to_string(limit) + " bytes, too long for its kind");
}

}  // namespace

// The self-check matters because closing first and then releasing the same object would lose the
// descriptor it still holds.
FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    (void)Close();
    descriptor_ = other.Release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() { (void)Close(); }

// Leaves -1 behind, so the destructor and Close do nothing afterwards; returns -1 when nothing was
// held.
int FileDescriptor::Release() {
  const int descriptor = descriptor_;
  descriptor_ = -1;
  return descriptor;
}

// Release comes before close, so a descriptor is never closed twice even when close reports an
// error.
int FileDescriptor::Close() {
  if (descriptor_ < 0) {
    return 0;
  }
  return ::close(Release()) == 0 ? 0 : errno;
}

// A write may take fewer bytes than offered, so the loop resumes at done. A signal that interrupts
// it (EINTR) is retried.
int WriteAllTo(int descriptor, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put < 0) {
      return errno;
    }
    if (put == 0) {
      return ENOSPC;  // the medium took nothing more
    }
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

// A negative offset reads with read from the current position and moves it. Any other offset uses
// pread at offset + done and leaves the position alone. It returns fewer than size bytes when the
// file ends first.
std::int64_t ReadAllAt(int descriptor, std::int64_t offset, char* room, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = offset < 0
                            ? ::read(descriptor, room + done, size - done)
                            : ::pread(descriptor, room + done, size - done,
                                      static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return -1;
    }
    if (got == 0) {
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

std::string ReadFileBytes(const std::filesystem::path& path, ReadLimit limit, WhenMissing missing) {
  const FileDescriptor file =
      missing == WhenMissing::CreatedEmpty ? OpenOrCreate(path) : OpenExisting(path);
  const struct stat status = CheckedStatus(file.Get(), path, false);
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // With Beyond::Ignored a longer file passes. For example, a limit of 1000 on a 5000-byte file
  // gives a 1000-byte buffer.
  if (size > limit.bytes && limit.beyond == ReadLimit::Beyond::Refused) {
    FailTooLong(path, limit.bytes);
  }
  std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(size, limit.bytes)), '\0');
  // Offset 0 reads with pread, so the result does not depend on the descriptor's position.
  const std::int64_t got = ReadAllAt(file.Get(), 0, bytes.data(), bytes.size());
  if (got < 0) {
    FailOnFile(errno, "reading " + NameOf(path));
  }
  bytes.resize(static_cast<std::size_t>(got));  // a file that shrank meanwhile reads shorter
  return bytes;
}

ReadableFile ReadableFile::Open(const std::filesystem::path& path, std::int64_t maxBytes,
                                Other other) {
  FileDescriptor file = OpenExisting(path);
  const struct stat status = CheckedStatus(file.Get(), path, other == Other::ReadAsEmpty);
  // A pipe or a device can reach this line only with Other::ReadAsEmpty, and it counts as size 0,
  // which always passes the maxBytes check.
  const std::int64_t size = S_ISREG(status.st_mode) ? status.st_size : 0;
  if (size > maxBytes) {
    FailTooLong(path, static_cast<std::uint64_t>(maxBytes));
  }
  return ReadableFile(std::move(file), size);
}

void ReadableFile::MeasureAgain() {
  struct stat status {};
  // When fstat fails, or the file is no longer regular, the size from opening is kept.
  if (::fstat(descriptor_.Get(), &status) == 0 && S_ISREG(status.st_mode)) {
    size_ = status.st_size;
  }
}

std::FILE* ReadableFile::TakeAsStream() {
  // Only when fdopen succeeds is the descriptor released, so that the stream alone closes it. On
  // failure this object still owns and closes it.
  std::FILE* stream = ::fdopen(descriptor_.Get(), "rb");
  if (stream != nullptr) {
    (void)descriptor_.Release();
  }
  return stream;
}

bool CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
  FileStep();
  FileDescriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
  // O_EXCL with O_CREAT fails with EEXIST for any existing name, including a dangling link, so
  // nothing that already exists is opened.
  if (!file.IsOpen() && errno == EEXIST) {
    return false;
  }
  if (!file.IsOpen()) {
    FailCreating(errno, "creating " + NameOf(path));
  }
  FileStep();
  int error = WriteAllTo(file.Get(), bytes);
  const int closeError = file.Close();
  // A failed write is reported in preference to a failed close, but a close error alone still
  // counts as a failure.
  error = error != 0 ? error : closeError;
  if (error != 0) {
    // The half-written file is removed before the error is raised, so a failure leaves no file.
    RemoveQuietly(path);
    FailOnFile(error, "writing " + NameOf(path));
  }
  return true;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // The suffix carries the process id, so two running copies use different names for their new
  // versions.
  NextVersion next(path, "." + std::to_string(::getpid()) + ".tmp",
                   NextVersion::Ownership::WhereItCan);
  next.Append(bytes);
  next.TakeThePlaceOrFail();
}

void RemoveQuietly(const std::filesystem::path& path) {
  FileStep();
  (void)::unlink(path.c_str());
}

int SyncDirectoryQuietly(const std::filesystem::path& directory) {
  const int descriptor =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return 0;  // a system that cannot open a directory cannot sync one either
  }
  FileStep();
  // EINVAL counts as synced: the descriptor does not support fsync. errno is read before close,
  // which could change it.
  const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(descriptor);
  return synced ? 0 : error;
}

void SyncDirectory(const std::filesystem::path& directory) {
  if (const int error = SyncDirectoryQuietly(directory); error != 0) {
    FailOnFile(error, "writing " + NameOf(directory));
  }
}

OutputFile OutputFile::Open(const std::filesystem::path& path, Mode mode) {
  const int how = mode == Mode::Append ? O_APPEND : O_TRUNC;
  // O_NONBLOCK makes the open of a pipe with no reader fail at once instead of waiting for one.
  FileDescriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | how | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  if (!file.IsOpen()) {
    FailOnFile(errno, "opening " + NameOf(path));
  }
  // Writes wait as usual once the file is open.
  const int flags = ::fcntl(file.Get(), F_GETFL);
  if (flags >= 0) {
    (void)::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
  }
  return OutputFile(std::move(file));
}

bool OutputFile::Write(std::string_view bytes) {
  // Failure is sticky: after one failed write, later writes are skipped and still return false.
  failed_ = failed_ || !descriptor_.IsOpen() || WriteAllTo(descriptor_.Get(), bytes) != 0;
  return !failed_;
}

bool OutputFile::Close() {
  // The descriptor is closed even after a failed write; the result is true only when both the
  // close and every write succeeded.
  const bool closed = descriptor_.Close() == 0;
  return closed && !failed_;
}

// The base is built with no buffer because buffer_ is constructed after it; rdbuf attaches buffer_
// once it exists.
OutputFileStream::OutputFileStream(OutputFile file)
    : std::ostream(nullptr), buffer_(std::move(file)) {
  rdbuf(&buffer_);
}

bool OutputFileStream::Close() {
  flush();
  // flush passes what is still buffered to sync, which writes it to the file before the close.
  return buffer_.File().Close() && good();
}

OutputFileStream::Buffer::Buffer(OutputFile file) : file_(std::move(file)) {
  // The put area is the whole of room_, so bytes gather there until 4096 are held.
  setp(room_.data(), room_.data() + room_.size());
}

// overflow is called when the put area is full. It writes the held bytes out first, then stores
// the new byte in the emptied area. An eof argument only flushes.
OutputFileStream::Buffer::int_type OutputFileStream::Buffer::overflow(int_type byte) {
  if (sync() != 0) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(byte, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(byte);
    pbump(1);
  }
  return traits_type::not_eof(byte);
}

int OutputFileStream::Buffer::sync() {
  const std::string_view bytes(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // The put area is reset before the write, so bytes whose write fails are dropped rather than
  // retried.
  setp(room_.data(), room_.data() + room_.size());
  return file_.Write(bytes) ? 0 : -1;
}

}  // namespace picswap
