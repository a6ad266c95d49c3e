// SPDX-License-Identifier: MIT
// The folders depend one way: every include of the program's own headers points down the layers
// (platform, pictures, board, scores, app, hosts), so that each layer builds and reads without the
// ones above it. The composition in app/main.cpp may use them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

// The folders of the program, lowest first; a folder may include its own headers and those of
// the folders before it.
const std::vector<std::string> kLayers = {"platform", "pictures", "board",
                                          "scores",   "app",      "hosts"};

// The tools build on the game's lower layers only: the machine, the picture files and the board.
const std::set<std::string> kToolLayers = {"platform", "pictures", "board", "tools"};

std::set<std::string> AllowedFor(const std::string& folder) {
  if (folder == "tools") {
    return kToolLayers;
  }
  std::set<std::string> allowed;
  for (const std::string& layer : kLayers) {
    allowed.insert(layer);
    if (layer == folder) {
      return allowed;
    }
  }
  return {};
}

// The first folder of an include such as "board/play_loop.h"; empty for a header beside the file.
std::string IncludedFolder(const std::string& line) {
  const std::string directive = "#include \"";
  if (line.rfind(directive, 0) != 0) {
    return {};
  }
  const std::string path = line.substr(directive.size());
  const std::size_t slash = path.find('/');
  const std::size_t quote = path.find('"');
  if (slash == std::string::npos || quote == std::string::npos || slash > quote) {
    return {};
  }
  return path.substr(0, slash);
}

struct UpwardInclude {
  std::string file;
  std::string line;
};

// Every include in the folder's sources that names a folder outside the allowed ones.
std::vector<UpwardInclude> UpwardIncludes(const fs::path& root, const std::string& folder) {
  const std::set<std::string> allowed = AllowedFor(folder);
  std::vector<UpwardInclude> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const fs::path& path = entry.path();
    const bool source = path.extension() == ".cpp" || path.extension() == ".h";
    if (!entry.is_regular_file() || !source || path == root / "app" / "main.cpp") {
      continue;
    }
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      const std::string included = IncludedFolder(line);
      if (!included.empty() && allowed.count(included) == 0) {
        found.push_back({fs::relative(path, root).string(), line});
      }
    }
  }
  return found;
}

TEST(IncludeLayers, NoIncludePointsUpALayer) {
  const fs::path root = PICSWAP_SOURCE_DIR;
  std::vector<std::string> folders = kLayers;
  folders.push_back("tools");
  for (const std::string& folder : folders) {
    for (const UpwardInclude& include : UpwardIncludes(root, folder)) {
      ADD_FAILURE() << include.file << ": " << include.line << " points up from " << folder;
    }
  }
}

TEST(IncludeLayers, TheCheckSeesAnUpwardInclude) {
  EXPECT_EQ(IncludedFolder("#include \"app/game_state.h\""), "app");
  EXPECT_EQ(IncludedFolder("#include \"icon_png.h\""), "");
  EXPECT_EQ(IncludedFolder("#include <SDL.h>"), "");
  EXPECT_EQ(AllowedFor("board"), (std::set<std::string>{"platform", "pictures", "board"}));
  EXPECT_EQ(AllowedFor("tools").count("app"), 0u);
  EXPECT_EQ(AllowedFor("hosts").count("app"), 1u);
}

}  // namespace
}  // namespace picswap::testing
