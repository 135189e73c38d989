// Draws the stand-in icons that the content tables name and no atlas holds
// yet: items, seed packets and seeds' flowers, the features that open with
// a level, building materials and furniture pieces. Each goes into a page of its own beside the atlas the game looks
// it up in (<atlas>.icons.png + .json); a name the atlas's own file already
// holds is left to it, so its owner's art always wins and running this
// again after such art lands drops the stand-in.
//
//   gen_icons [--root ASSETS_DIR]
#include <simdjson.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "tools/character/AtlasWriter.h"
#include "tools/icons/Icons.h"
#include "tools/icons/Shapes.h"

namespace {
using atlaswriter::Atlas;
using atlaswriter::Picture;

const char* kItemAtlas = "Texture/IconUI/ItemIcon/ItemIcon";
const char* kSeedAtlas = "Texture/IconUI/SeedIconUI/SeedIconUI";
const char* kMenuAtlas = "Texture/MenuUI/MenuUI";
const char* kPlantAtlas = "Texture/PlantSceneUI/PlantSceneUI";
const char* kMaterialAtlas = "Texture/EliminationSeceneUI/EliminationSeceneUI";
const char* kRoomAtlas = "Texture/IconUI/RoomIcon/RoomIcon";
const char* kRanks[] = {"C", "B", "A", "S", "SP", "L"};

// The records of a content table, in file order.
std::vector<simdjson::dom::object> Table(const std::string& root, const std::string& name) {
  std::vector<simdjson::dom::object> out;
  static std::vector<std::unique_ptr<simdjson::dom::parser>> parsers;  // each keeps its document
  simdjson::padded_string text;
  if (simdjson::padded_string::load(root + "/Confs/" + name + ".json").get(text)) {
    std::fprintf(stderr, "cannot read table %s\n", name.c_str());
    std::exit(1);
  }
  parsers.push_back(std::make_unique<simdjson::dom::parser>());
  simdjson::dom::object doc;
  if (parsers.back()->parse(text).get(doc)) {
    std::fprintf(stderr, "table %s is not a JSON object\n", name.c_str());
    std::exit(1);
  }
  for (auto field : doc) {
    simdjson::dom::object rec;
    if (!field.value.get(rec)) out.push_back(rec);
  }
  return out;
}

std::string Text(simdjson::dom::object o, const char* key) {
  std::string_view s;
  if (!o[key].get_string().get(s)) return std::string(s);
  int64_t i;
  if (!o[key].get_int64().get(i)) return std::to_string(i);
  return {};
}

// Names the atlas's own file holds.
std::set<std::string> OwnNames(const std::string& root, const std::string& atlas) {
  std::set<std::string> names;
  std::string file = root + "/" + atlas + ".json";
  if (!std::filesystem::exists(file)) return names;
  simdjson::padded_string text;
  simdjson::dom::parser parser;
  simdjson::dom::array list;
  if (simdjson::padded_string::load(file).get(text) || parser.parse(text)["sprites"].get_array().get(list)) return names;
  for (auto s : list) {
    std::string_view n;
    if (!s["name"].get_string().get(n)) names.insert(std::string(n));
  }
  return names;
}

class Pages {
 public:
  explicit Pages(std::string root) : root_(std::move(root)) {}
  // Draws `name` into the page of `atlas` unless the atlas has it.
  template <class F>
  void Add(const std::string& atlas, const std::string& name, F draw) {
    auto own = own_.find(atlas);
    if (own == own_.end()) own = own_.emplace(atlas, OwnNames(root_, atlas)).first;
    Atlas& page = pages_[atlas];
    page.path = atlas + ".icons";
    if (own->second.count(name) || page.names.count(name)) return;
    paint::Canvas c(0, 0, icons::kSize, icons::kSize);
    if (!draw(c)) {
      std::fprintf(stderr, "no drawing for %s of %s\n", name.c_str(), atlas.c_str());
      missing_ = true;
      return;
    }
    Picture p;
    p.name = name;
    p.w = c.width();
    p.h = c.height();
    p.rgba = c.Rgba();
    page.Add(std::move(p));
  }
  int Write() {
    for (auto& [atlas, page] : pages_) {
      std::filesystem::path png = std::filesystem::path(root_) / (page.path + ".png");
      std::filesystem::path list = std::filesystem::path(root_) / (page.path + ".json");
      if (page.pictures.empty()) {  // the atlas has everything: no page
        std::filesystem::remove(png);
        std::filesystem::remove(list);
        std::printf("%s: nothing to add\n", atlas.c_str());
        continue;
      }
      atlaswriter::WriteAtlas(root_, page);
    }
    return missing_ ? 1 : 0;
  }

 private:
  std::string root_;
  std::map<std::string, std::set<std::string>> own_;
  std::map<std::string, Atlas> pages_;
  bool missing_ = false;
};
}  // namespace

int main(int argc, char** argv) {
  std::string root = bw::Resources::Root();
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--root") root = argv[++i];
  Pages pages(root);

  for (auto item : Table(root, "item")) {
    std::string res = Text(item, "res");
    pages.Add(kItemAtlas, res, [&](paint::Canvas& c) { return icons::DrawItem(c, res); });
  }

  // Seeds: each flower by its picture set's name ("yinghua_5" -> "yinghua").
  std::map<std::string, std::string> flowerOfPic;
  for (auto pic : Table(root, "seedPic")) {
    std::string bloom = Text(pic, "slot_pic5");
    flowerOfPic[Text(pic, "id")] = bloom.substr(0, bloom.rfind('_'));
  }
  std::map<int, std::vector<std::string>> flowersOfRank;
  for (auto seed : Table(root, "seed")) {
    std::string flower = flowerOfPic[Text(seed, "Pic_id")];
    int rank = std::atoi(Text(seed, "rank").c_str());
    if (rank >= 1 && rank <= 6) flowersOfRank[rank].push_back(flower);
    pages.Add(kSeedAtlas, Text(seed, "ICONres"), [&](paint::Canvas& c) { return icons::DrawSeed(c, flower); });
  }
  for (int rank = 1; rank <= 6; ++rank)
    pages.Add(kSeedAtlas, std::string("zhongzibao_") + kRanks[rank - 1], [&](paint::Canvas& c) {
      icons::DrawPacket(c, rank, flowersOfRank[rank]);
      return true;
    });

  // Features: the seed ranks that open show their packet (drawn above);
  // the flower pots sit in the garden's atlas, the rest in the menu's.
  for (auto row : Table(root, "unlock")) {
    std::string pic = Text(row, "picRes");
    if (pic.rfind("zhongzibao_", 0) == 0) continue;
    const char* atlas = pic.rfind("unlock_pot", 0) == 0 ? kPlantAtlas : kMenuAtlas;
    pages.Add(atlas, pic, [&](paint::Canvas& c) { return icons::DrawFeature(c, pic); });
  }

  // The home: building materials and furniture pieces.
  for (auto m : Table(root, "friend4store")) {
    std::string pic = Text(m, "IconPic");
    pages.Add(kMaterialAtlas, pic, [&](paint::Canvas& c) { return icons::DrawMaterial(c, pic); });
  }
  for (auto f : Table(root, "furniture")) {
    std::string name = Text(f, "name");
    pages.Add(kRoomAtlas, Text(f, "IconRes"), [&](paint::Canvas& c) { return icons::DrawFurniture(c, name); });
  }
  return pages.Write();
}
