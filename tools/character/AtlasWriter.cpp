/*
 * Lays pictures out on one sheet, copies their pixels in, and writes the PNG with a JSON list of
 * where each one went. Placement goes by height and the list by name, so the order in which
 * uniquely named pictures were added does not affect the files. Places are looked up by the
 * address of each picture, which therefore has to stay put during the run.
 */
#include "tools/character/AtlasWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/Png.h"

namespace atlaswriter {

void WriteAtlas(const std::string& root, const Atlas& a) {
  std::vector<const Picture*> order;
  for (auto& p : a.pictures) order.push_back(&p);
  std::sort(order.begin(), order.end(), [](const Picture* x, const Picture* y) {
    return x->h != y->h ? x->h > y->h : x->name < y->name;
  });
  long area = 0;
  for (auto* p : order) area += long(p->w + 2) * (p->h + 2);
  // The width doubles until its square holds the padded area with 15% to spare: an area of 100000
  // needs 115000, so 256 (65536) becomes 512 (262144). It stops at 4096.
  int width = 256;
  while (long(width) * width < area * 1.15 && width < 4096) width *= 2;
  struct Place {
    int x, y;
  };
  std::map<const Picture*, Place> at;
  int x = 0, y = 0, shelf = 0;
  for (auto* p : order) {
    if (x + p->w + 2 > width) x = 0, y += shelf, shelf = 0;
    // The offset of 1 inside a cell 2 larger than the picture leaves a clear one-pixel border on
    // every side.
    at[p] = {x + 1, y + 1};
    x += p->w + 2;
    shelf = std::max(shelf, p->h + 2);
  }
  int height = y + shelf;
  std::vector<uint8_t> px(size_t(width) * size_t(height) * 4, 0);
  std::ostringstream js;
  js << "{\"sprites\": [\n";
  bool first = true;
  std::vector<const Picture*> byName = order;
  std::sort(byName.begin(), byName.end(), [](const Picture* l, const Picture* r) { return l->name < r->name; });
  for (auto* p : byName) {
    Place q = at[p];
    for (int r = 0; r < p->h; ++r)
      std::copy_n(&p->rgba[size_t(r * p->w) * 4], size_t(p->w) * 4, &px[(size_t(q.y + r) * size_t(width) + size_t(q.x)) * 4]);
    char line[256];
    std::snprintf(line, sizeof line, "%s  {\"name\": \"%s\", \"rect\": [%d, %d, %d, %d], \"pivot\": [%.4f, %.4f]}",
                  first ? "" : ",\n", p->name.c_str(), q.x, q.y, p->w, p->h, p->pivotX, p->pivotY);
    js << line;
    first = false;
  }
  js << "\n]}\n";
  std::filesystem::path file = std::filesystem::path(root) / (a.path + ".png");
  std::filesystem::create_directories(file.parent_path());
  auto tex = bw::Texture::FromRgba(width, height, px.data());
  if (!tex || !bw::SavePng(*tex, file.string())) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    std::exit(1);
  }
  std::ofstream(std::filesystem::path(root) / (a.path + ".json")) << js.str();
  std::printf("%s: %zu pictures, %d x %d\n", a.path.c_str(), a.pictures.size(), width, height);
}

}  // namespace atlaswriter
