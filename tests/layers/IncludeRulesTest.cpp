// The include rule of docs/ARCHITECTURE.md holds for the whole tree, and the
// checker finds what breaks it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "layers/IncludeRules.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty text, which ParseRules then reports as a missing
// block.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(IncludeRules, TheTreeKeepsTheLayers) {
  const fs::path source = BLOOMWEAR_SOURCE_DIR;
  std::string error;
  layers::Rules rules = layers::ParseRules(ReadText(source / "docs/ARCHITECTURE.md"), &error);
  // Stops here on an error, because the empty rules returned with it would make both scans below
  // pass without looking at a file.
  ASSERT_TRUE(error.empty()) << "docs/ARCHITECTURE.md: " << error;
  // Guards against a table that has lost a folder: a top-level folder missing from it is not
  // scanned at all.
  for (const char* folder : {"engine/core", "engine/ui", "engine/res", "app/core", "app/ui", "data/player", "dressing"})
    EXPECT_TRUE(rules.LayerOf(folder)) << folder;
  // One failure per breach, so a single run lists them all.
  for (const auto& breach : layers::Check(source, rules)) ADD_FAILURE() << breach;
  for (const auto& breach : layers::LiteralMessageNames(source, rules)) ADD_FAILURE() << breach;
}

// A small tree in a temporary folder, checked against a small rule.
class Tree : public ::testing::Test {
 protected:
  // The random name keeps test runs at the same time out of each other's folder.
  Tree() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("bloomwear-layers-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  ~Tree() override {
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void File(const std::string& path, const std::string& text) {
    fs::create_directories((dir_ / path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it.
    std::ofstream(dir_ / path) << text;
  }
  // Ranks low 0, both mid folders 1 and high 2, with high/main.cpp as the composition root.
  std::vector<std::string> Check() {
    std::string error;
    auto rules = layers::ParseRules(
        "# Layers\n```layers\n"
        "low            # the bottom\n"
        "mid/a mid/b\n"
        "high\n"
        "root: high/main.cpp\n"
        "```\n",
        &error);
    EXPECT_EQ(error, "");
    return layers::Check(dir_, rules);
  }
  fs::path dir_;
};

TEST_F(Tree, DownwardAndSideIncludesPass) {
  File("low/L.h", "#pragma once\n");
  File("mid/a/A.h", "#include \"low/L.h\"\n#include <vector>\n#include \"mid/a/A2.h\"\n");
  File("mid/a/A2.h", "#pragma once\n");
  // Three cases in one file: a peer include, which passes one way; a commented-out include; and a
  // path whose top folder the rules don't cover.
  File("mid/b/B.cpp", "#include \"mid/a/A.h\"\n// #include \"high/H.h\"\n#include \"other/Missing.h\"\n");
  File("high/H.cpp", "#include \"mid/b/B.h\"\n");
  File("high/main.cpp", "#include \"high/H.h\"\n");
  File("mid/b/B.h", "#pragma once\n");
  File("high/H.h", "#pragma once\n");
  EXPECT_EQ(Check(), std::vector<std::string>{});
}

// Each case must give exactly one breach, so a tree may not break a second rule by accident. The
// peers share layer 1, for example, so their includes are a loop but not an upward step.
TEST_F(Tree, EachBreachNamesFileAndLine) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string expected;  // the start of the one breach
  };
  const std::vector<Case> cases = {
      {"an include upward",
       {{"low/L.cpp", "#include <string>\n\n#include \"mid/a/A.h\"\n"}, {"mid/a/A.h", ""}},
       "low/L.cpp:3: includes mid/a/A.h: low may not include mid/a, a higher layer"},
      {"a sub-folder of a listed folder takes its layer",
       {{"low/deep/D.h", "  #  include \"high/H.h\"\n"}, {"high/H.h", ""}},
       "low/deep/D.h:1: includes high/H.h: low/deep may not include high"},
      {"the composition root is included",
       {{"high/H.cpp", "#include \"high/main.cpp\"\n"}, {"high/main.cpp", ""}},
       "high/H.cpp:1: includes high/main.cpp: only the composition root includes it"},
      {"a folder outside every layer",
       {{"mid/c/C.h", "#pragma once\n"}},
       "mid/c: folder has no layer"},
      {"peers that include each other",
       {{"mid/a/A.h", "#include \"mid/b/B.h\"\n"}, {"mid/b/B.h", "\n#include \"mid/a/A.h\"\n"}},
       "folders include each other:\n  mid/a/A.h:1: includes mid/b/B.h\n  mid/b/B.h:2: includes mid/a/A.h"},
      {"a folder and its sub-folder round a loop",
       {{"high/H.h", "#include \"high/x/X.h\"\n"}, {"high/x/X.h", "#include \"high/H.h\"\n"}},
       "folders include each other:\n  high/H.h:1: includes high/x/X.h\n  high/x/X.h:1: includes high/H.h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's files, whose breaches would otherwise be counted again.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& [path, text] : c.files) File(path, text);
    auto breaches = Check();
    ASSERT_EQ(breaches.size(), 1u) << (breaches.empty() ? "none" : breaches[0]);
    // Finding the text at position 0 makes this a prefix test, so the advice at the end of a
    // message may change freely.
    EXPECT_EQ(breaches[0].rfind(c.expected, 0), 0u) << breaches[0];
  }
}

TEST_F(Tree, MessagesNamedByATextAreFound) {
  File("low/L.cpp",
       "bus.SendMessage(MessageName::UP_LEVEL);\n"
       "bus.SendMessage( \"UpLevel\", 3);\n"
       "// bus.SendMessage(\"UpLevel\");\n"
       "bus.RigisterListener(\"UpLevel\", h);\n");
  std::string error;
  auto rules = layers::ParseRules("```layers\nlow\n```\n", &error);
  EXPECT_EQ(layers::LiteralMessageNames(dir_, rules),
            (std::vector<std::string>{"low/L.cpp:2: names its message with a text; use a MessageName constant",
                                      "low/L.cpp:4: names its message with a text; use a MessageName constant"}));
}

TEST(IncludeRules, ARuleWithoutItsBlockIsAnError) {
  std::string error;
  layers::ParseRules("# Layers\n\nengine\n", &error);
  EXPECT_NE(error, "");
  // Empties the first error, so the next check can only pass on a text set by the second call.
  error.clear();
  // Folder a stands on layer 0 and again on layer 1; the second entry is refused and named.
  layers::ParseRules("```layers\na\nb a\n```\n", &error);
  EXPECT_EQ(error, "folder a is listed twice");
}

}  // namespace
