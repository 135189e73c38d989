#pragma once
// Pictures packed into a sprite atlas: one PNG and its JSON rect list under
// the asset root (the format of docs/TEMPLATES.md, "Pictures").
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace atlaswriter {

// Straight-alpha RGBA, rows top to bottom; the pivot from the bottom-left.
struct Picture {
  std::string name;
  int w = 1, h = 1;
  std::vector<uint8_t> rgba = std::vector<uint8_t>(4, 0);
  double pivotX = 0.5, pivotY = 0.5;
};

struct Atlas {
  std::string path;  // resource path without extension
  std::vector<Picture> pictures;
  std::set<std::string> names;
  // The first picture of a name is kept.
  void Add(Picture p) {
    if (names.insert(p.name).second) pictures.push_back(std::move(p));
  }
};

// Packs the pictures in shelves (tallest first) and writes
// <root>/<path>.png and .json, sprites listed by name; exits on failure.
void WriteAtlas(const std::string& root, const Atlas& a);

}  // namespace atlaswriter
