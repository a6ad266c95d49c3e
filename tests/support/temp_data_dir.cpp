// SPDX-License-Identifier: MIT
// A data directory of its own for one test.
#include "support/temp_data_dir.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace picswap::testing {

namespace fs = std::filesystem;

fs::path AssetsDirectory() { return fs::path(PICSWAP_SOURCE_DIR) / "assets"; }

TempDataDir::TempDataDir(Contents contents) {
  // Shared by all instances; the process id plus this counter gives each directory its own name,
  // both within one test run and across test processes running at once.
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() /
          ("picswap-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // Clears anything left under the same name, for example by an earlier process that had the same
  // id.
  fs::remove_all(path_);
  fs::create_directories(path_);
  if (contents == Contents::ShippedPictures) {
    for (const char* name : {"TIT.grh", "tit.pal", "RIREZ.grh", "RIREZ.pal"}) {
      fs::copy_file(AssetsDirectory() / name, path_ / name);
    }
  }
}

TempDataDir::~TempDataDir() {
  std::error_code ignored;
  // A test may have taken permissions away from the directory; giving the owner all of them back
  // lets remove_all enter it and delete it. Errors are ignored, so the destructor never throws.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string TempDataDir::Read(std::string_view name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void TempDataDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace picswap::testing
