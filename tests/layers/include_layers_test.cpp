// SPDX-License-Identifier: MIT
// The folders depend one way: every include of the program's own headers points down the layers,
// so that each layer builds and reads without the ones above it. The game's layers (platform,
// pictures, board, scores, app) form one stack; above it, what the hosts share (hosts/common),
// then the command language (hosts/protocol), then the three hosts side by side, which never
// include one another; main/, the composition root, is the top and may use them all. The tools
// build on the machine, the picture files and the board only.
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

// The game's layers, lowest first; each may include its own headers and those before it.
const std::vector<std::string> kGameLayers = {"platform", "pictures", "board", "scores", "app"};
const std::vector<std::string> kHosts = {"hosts/sdl", "hosts/headless", "hosts/web"};

std::set<std::string> GameLayersUpTo(const std::string& folder) {
  std::set<std::string> allowed;
  for (const std::string& layer : kGameLayers) {
    allowed.insert(layer);
    if (layer == folder) {
      break;
    }
  }
  return allowed;
}

// Every folder the checks look at, with the folders its includes may name.
std::map<std::string, std::set<std::string>> Rules() {
  std::map<std::string, std::set<std::string>> rules;
  for (const std::string& layer : kGameLayers) {
    rules[layer] = GameLayersUpTo(layer);
  }
  const std::set<std::string> game = GameLayersUpTo("app");
  rules["hosts/common"] = game;
  rules["hosts/common"].insert("hosts/common");
  rules["hosts/protocol"] = rules["hosts/common"];
  rules["hosts/protocol"].insert("hosts/protocol");
  for (const std::string& host : kHosts) {
    rules[host] = rules["hosts/protocol"];
    rules[host].insert(host);
  }
  rules["main"] = rules["hosts/protocol"];
  rules["main"].insert(kHosts.begin(), kHosts.end());
  rules["main"].insert("main");
  rules["tools"] = {"platform", "pictures", "board", "tools"};
  return rules;
}

// The folder an include such as "board/play_loop.h" or "hosts/sdl/key_map.h" names (a host's
// folder is two deep); empty for a header beside the file or a system header.
std::string IncludedFolder(const std::string& line) {
  const std::string directive = "#include \"";
  if (line.rfind(directive, 0) != 0) {
    return {};
  }
  const std::string path =
      line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) {
    return {};
  }
  const std::string first = path.substr(0, slash);
  if (first != "hosts") {
    return first;
  }
  const std::size_t second = path.find('/', slash + 1);
  return second == std::string::npos ? first : path.substr(0, second);
}

struct UpwardInclude {
  std::string file;
  std::string line;
};

// Every include in the folder's sources that names a folder outside the allowed ones.
std::vector<UpwardInclude> UpwardIncludes(const fs::path& root, const std::string& folder,
                                          const std::set<std::string>& allowed) {
  std::vector<UpwardInclude> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const fs::path& path = entry.path();
    const bool source = path.extension() == ".cpp" || path.extension() == ".h";
    if (!entry.is_regular_file() || !source) {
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

TEST(IncludeLayers, NoIncludePointsUpALayerOrAcrossToAnotherHost) {
  const fs::path root = PICSWAP_SOURCE_DIR;
  for (const auto& [folder, allowed] : Rules()) {
    for (const UpwardInclude& include : UpwardIncludes(root, folder, allowed)) {
      ADD_FAILURE() << include.file << ": " << include.line << " points out of " << folder;
    }
  }
}

TEST(IncludeLayers, EveryFolderOfTheProgramHasItsRule) {
  const fs::path root = PICSWAP_SOURCE_DIR;
  const auto rules = Rules();
  for (const auto& entry : fs::directory_iterator(root / "hosts")) {
    const std::string folder = "hosts/" + entry.path().filename().string();
    EXPECT_TRUE(!entry.is_directory() || rules.count(folder) == 1) << folder << " has no rule";
  }
}

TEST(IncludeLayers, TheCheckSeesAnUpwardOrSidewaysInclude) {
  EXPECT_EQ(IncludedFolder("#include \"app/game_state.h\""), "app");
  EXPECT_EQ(IncludedFolder("#include \"hosts/sdl/key_map.h\""), "hosts/sdl");
  EXPECT_EQ(IncludedFolder("#include \"icon_png.h\""), "");
  EXPECT_EQ(IncludedFolder("#include <SDL.h>"), "");
  const auto rules = Rules();
  EXPECT_EQ(rules.at("board"), (std::set<std::string>{"platform", "pictures", "board"}));
  EXPECT_EQ(rules.at("tools").count("app"), 0u);
  EXPECT_EQ(rules.at("hosts/common").count("hosts/protocol"), 0u);
  EXPECT_EQ(rules.at("hosts/protocol").count("hosts/common"), 1u);
  EXPECT_EQ(rules.at("hosts/web").count("hosts/sdl"), 0u);
  EXPECT_EQ(rules.at("hosts/sdl").count("hosts/headless"), 0u);
  EXPECT_EQ(rules.at("hosts/headless").count("app"), 1u);
  EXPECT_EQ(rules.at("app").count("hosts/common"), 0u);
  EXPECT_EQ(rules.at("main").count("hosts/sdl"), 1u);
}

}  // namespace
}  // namespace picswap::testing
