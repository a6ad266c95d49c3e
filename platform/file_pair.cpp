// SPDX-License-Identifier: MIT
// Files that belong together replaced as one, through a journal beside them.
#include "platform/file_pair.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "platform/file_errors.h"
#include "platform/files.h"

namespace picswap {

namespace {

namespace fs = std::filesystem;

constexpr const char* kComplete = "complete";

// The web page replaces the pair while the game sleeps, and stores the files in the browser's
// storage itself afterwards; a sync of its file system would sleep once more (IndexedDB) inside
// that sleep. Its files are synchronised by the page, not here.
#ifdef __EMSCRIPTEN__
constexpr bool kSync = false;
#else
constexpr bool kSync = true;
#endif
constexpr std::size_t kJournalLimit = 4096;

struct Entry {
  std::string name;
  std::string temporary;
};

// A plain name inside the directory: the journal can name nothing elsewhere.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\t') == std::string::npos && name.find('\n') == std::string::npos;
}

std::string JournalText(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& entry : entries) {
    text += entry.name + "\t" + entry.temporary + "\n";
  }
  return text;
}

// The journal's entries, and whether it was marked complete. A line cut short by a kill, or one
// that names anything but a new version beside its file, is left out.
std::vector<Entry> ReadJournal(const std::string& text, bool& complete) {
  std::vector<Entry> entries;
  complete = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (lines.eof()) {
      break;  // no line end: cut short
    }
    if (line == kComplete) {
      complete = true;
      continue;
    }
    const std::size_t tab = line.find('\t');
    Entry entry{line.substr(0, tab == std::string::npos ? 0 : tab),
                tab == std::string::npos ? "" : line.substr(tab + 1)};
    if (PlainName(entry.name) && PlainName(entry.temporary) &&
        entry.temporary.rfind(entry.name + ".", 0) == 0) {
      entries.push_back(entry);
    }
  }
  return entries;
}

// 0 or the system's error code.
int WriteAndSync(int descriptor, std::string_view bytes) {
  FileStep();
  if (const int error = WriteAllTo(descriptor, bytes); error != 0) {
    return error;
  }
  if (!kSync) {
    return 0;
  }
  FileStep();
  return ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
}

// Creates the file new (what stands under its name is removed first, a link never followed) and
// writes it, synchronised. 0 or the system's error code.
int WriteNew(const fs::path& path, std::string_view bytes) {
  FileStep();
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    return errno;
  }
  FileStep();
  FileDescriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.IsOpen()) {
    return errno;
  }
  if (const int error = WriteAndSync(file.Get(), bytes); error != 0) {
    return error;
  }
  return file.Close();
}

// The renames are done; a directory that cannot be synchronised is met again next time.
void SyncQuietly(const fs::path& directory) {
  if (kSync) {
    (void)SyncDirectoryQuietly(directory);
  }
}

void RemoveJournal(const fs::path& directory) {
  SyncQuietly(directory);
  RemoveQuietly(directory / kReplacementJournal);
  SyncQuietly(directory);
}

void Undo(const fs::path& directory, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    RemoveQuietly(directory / entry.temporary);
  }
  RemoveJournal(directory);
}

// Renames every new version that is still there into place; true when all went.
bool CarryOut(const fs::path& directory, const std::vector<Entry>& entries, PairFailure* failure) {
  for (const Entry& entry : entries) {
    struct stat status {};
    if (::lstat((directory / entry.temporary).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
      continue;  // renamed before the cut
    }
    FileStep();
    if (::rename((directory / entry.temporary).c_str(), (directory / entry.name).c_str()) != 0) {
      if (failure != nullptr) {
        *failure = PairFailure{directory / entry.name, "cannot replace it", errno};
      }
      return false;
    }
  }
  RemoveJournal(directory);
  return true;
}

// Before anything is written: a directory in a file's place cannot be renamed over.
std::optional<PairFailure> Obstacle(const fs::path& directory,
                                    const std::vector<NamedBytes>& files) {
  for (const NamedBytes& file : files) {
    struct stat status {};
    if (::lstat((directory / file.name).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      return PairFailure{directory / file.name, "cannot replace it", EISDIR};
    }
  }
  return std::nullopt;
}

}  // namespace

bool FinishReplacement(const fs::path& directory) {
  // Looked for first: nearly always there is none.
  struct stat journal {};
  if (::lstat((directory / kReplacementJournal).c_str(), &journal) != 0 && errno == ENOENT) {
    return true;
  }
  std::string text;
  try {
    text =
        ReadFileBytes(directory / kReplacementJournal, {kJournalLimit, ReadLimit::Beyond::Ignored});
  } catch (const RunTimeError& error) {
    return error.Number() == ErrorNumber::FileNotFound;
  }
  bool complete = false;
  const std::vector<Entry> entries = ReadJournal(text, complete);
  if (!complete) {
    Undo(directory, entries);
    return true;
  }
  return CarryOut(directory, entries, nullptr);
}

std::optional<PairFailure> ReplaceTogether(const fs::path& directory,
                                           const std::vector<NamedBytes>& files) {
  if (!FinishReplacement(directory)) {
    return PairFailure{directory / kReplacementJournal, "cannot finish an earlier replacement",
                       EBUSY};
  }
  if (auto obstacle = Obstacle(directory, files)) {
    return obstacle;
  }
  std::vector<Entry> entries;
  for (const NamedBytes& file : files) {
    entries.push_back({file.name, file.name + ".part" + std::to_string(::getpid())});
  }
  const fs::path journalPath = directory / kReplacementJournal;
  FileStep();
  FileDescriptor journal(
      ::open(journalPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!journal.IsOpen()) {
    return PairFailure{directory, "cannot create a file there", errno};
  }
  if (const int error = WriteAndSync(journal.Get(), JournalText(entries)); error != 0) {
    Undo(directory, {});
    return PairFailure{journalPath, "cannot write it", error};
  }
  SyncQuietly(directory);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (const int error = WriteNew(directory / entries[i].temporary, files[i].bytes); error != 0) {
      Undo(directory, entries);
      return PairFailure{directory / entries[i].temporary, "cannot write it", error};
    }
  }
  if (const int error = WriteAndSync(journal.Get(), std::string(kComplete) + "\n"); error != 0) {
    Undo(directory, entries);
    return PairFailure{journalPath, "cannot write it", error};
  }
  (void)journal.Close();
  PairFailure failure;
  if (!CarryOut(directory, entries, &failure)) {
    return failure;
  }
  return std::nullopt;
}

}  // namespace picswap
