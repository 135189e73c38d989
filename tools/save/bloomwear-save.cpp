// bloomwear-save: writes a save file from a fixture description.
//   bloomwear-save FIXTURE --data-dir DIR    writes DIR/PlayerData
//   bloomwear-save - --data-dir DIR          reads the description from stdin
//   bloomwear-save --check FIXTURE --data-dir DIR
//                                            exits 1 unless DIR/PlayerData already is so
// The description format is in tools/save/SaveFixture.h and README.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/res/Resources.h"
#include "tools/save/SaveFixture.h"

int main(int argc, char** argv) {
  std::string input, dataDir;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (a == "--check") {
      check = true;
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: bloomwear-save [--check] FIXTURE|- --data-dir DIR\n");
      return 0;
    } else if (input.empty()) {
      input = a;
    } else {
      std::fprintf(stderr, "bloomwear-save: unexpected argument %s\n", a.c_str());
      return 2;
    }
  }
  if (input.empty() || dataDir.empty()) {
    std::fprintf(stderr, "usage: bloomwear-save FIXTURE|- --data-dir DIR\n");
    return 2;
  }
  std::string text;
  if (input == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else if (auto t = bw::Resources::ReadFile(input)) {
    text = *t;
  } else {
    std::fprintf(stderr, "bloomwear-save: cannot read %s\n", input.c_str());
    return 1;
  }
  bw::Paths::SetDataDir(dataDir);
  // The store's operations expect a world (clock, scene objects).
  bw::World world(std::make_unique<bw::SystemClock>());
  std::string error;
  if (!(check ? SaveFixture::Check(text, &error) : SaveFixture::Write(text, &error))) {
    std::fprintf(stderr, "bloomwear-save: %s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
