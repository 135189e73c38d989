// Draws the stand-in character: its rig (assets/Spine/Player/player.json
// with the atlas of its own pictures) and the slot atlases of every shipped
// clothes piece, bare limb and makeup item
// (assets/Texture/SpineChangeUI/<part>.png + .json).
//
//   gen_character [--root DIR] [--shot FILE [clothes id ...]]
//
// --shot also renders the character wearing the given pieces (after the
// defaults) into FILE, for looking at the art.
#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/anim/RigClone.h"
#include "engine/anim/RigGraphic.h"
#include "engine/anim/RigJson.h"
#include "engine/core/World.h"
#include "engine/render/Png.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/res/Resources.h"
#include "engine/ui/UiCanvas.h"
#include "tools/character/Art.h"
#include "tools/character/AtlasWriter.h"
#include "tools/common/ContentText.h"
#include "tools/character/Figure.h"

namespace {
using atlaswriter::Atlas;
using atlaswriter::Picture;
using atlaswriter::WriteAtlas;
using paint::Canvas;
using paint::Hex;
using paint::Rgb;
using contenttext::Split;
using contenttext::TextOf;

// Pictures -------------------------------------------------------------------

template <class F>
Picture Render(const std::string& name, const std::string& slot, F draw) {
  // The slot's box is the canvas, so draw works in rig space and the box centre can later place
  // the picture. An unknown slot name ends the program.
  const figure::SlotDef* s = figure::FindSlot(slot);
  if (!s) {
    std::fprintf(stderr, "no slot %s\n", slot.c_str());
    std::exit(1);
  }
  Canvas c(s->x0, s->y0, s->x1, s->y1);
  draw(c);
  auto px = c.Rgba();
  int w = c.width(), h = c.height();
  // Starts as an inside-out box, so the first pixel with any alpha sets all four bounds. If maxX
  // is still -1 after the scan, there was none.
  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px[size_t(y * w + x) * 4 + 3]) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  Picture p;
  p.name = name;
  if (maxX < 0) return p;  // nothing drawn: one clear pixel
  minX = std::max(0, minX - 1), minY = std::max(0, minY - 1);
  maxX = std::min(w - 1, maxX + 1), maxY = std::min(h - 1, maxY + 1);
  p.w = maxX - minX + 1;
  p.h = maxY - minY + 1;
  p.rgba.assign(size_t(p.w) * size_t(p.h) * 4, 0);
  for (int y = 0; y < p.h; ++y)
    std::copy_n(&px[size_t((minY + y) * w + minX) * 4], size_t(p.w) * 4, &p.rgba[size_t(y * p.w) * 4]);
  // The box centre (the slot's anchor) as the pivot, from the bottom-left.
  double ax = (s->x1 - s->x0) / 2 - minX, ay = (s->y1 - s->y0) / 2 - minY;
  // A box 100 wide with minX = 20 and p.w = 50 gives ax = 30 and a pivot of 0.6; with minX = 60 it
  // is -0.2, so a drawing off to one side can have a pivot outside 0..1. Pixel rows count down, so
  // y is turned over.
  p.pivotX = ax / p.w;
  p.pivotY = 1 - ay / p.h;
  return p;
}

// Content --------------------------------------------------------------------

struct Piece {
  int id = 0;
  std::string name, part, style, collection;
  // Parallel lists: pics[i] is the picture this piece puts on slots[i].
  std::vector<std::string> slots, pics;
  int rank = 1;
  // LoadPieces first stores the variant's id as the name, then swaps the pair for the colour's
  // name and pictures if the colour table has that id.
  std::vector<std::pair<std::string, std::vector<std::string>>> variants;  // colour name, pictures
};

// The styles each part can have. LoadPieces takes the first one found in a piece's name, so a
// style whose text contains another has to stand before it.
const std::map<std::string, std::vector<std::string>>& Kinds() {
  static const std::map<std::string, std::vector<std::string>> k = {
      {"hair", {"初始发型", "双马尾", "波波头", "长卷发", "丸子头", "公主编发"}},
      {"hat", {"花冠", "发箍", "贝雷帽", "草编帽", "渔夫帽"}},
      {"dress", {"礼服裙", "背带裙", "连衣裙", "长裙", "纱裙"}},
      {"coat", {"初始上衣", "小外套", "衬衫", "针织衫", "卫衣", "风衣"}},
      {"trousers", {"初始下装", "牛仔短裤", "百褶裙", "阔腿裤", "半身裙", "九分裤"}},
      {"bag", {"小花篮", "手提包", "斜挎包", "双肩包", "手拿包"}},
      {"shoes", {"短靴", "玛丽珍鞋", "小白鞋", "凉鞋", "高跟鞋"}},
      {"necklace", {"丝巾", "锁骨链", "颈圈", "珍珠链", "项链"}},
      {"earing", {"流苏耳坠", "耳环", "耳钉", "珍珠耳饰", "耳夹"}},
  };
  return k;
}

struct Palette {
  const char *main, *accent, *hair;
};

// A collection not in the table, the empty one included, gets the palette of the last line.
Palette PaletteOf(const std::string& collection) {
  static const std::map<std::string, Palette> p = {
      {"樱花", {"#F6AFC6", "#FFFFFF", "#F3A0BB"}},   {"雏菊", {"#FFF4D2", "#F4C33F", "#F0CF78"}},
      {"向日葵", {"#F8C53A", "#8A5A2B", "#E3A23A"}}, {"薰衣草", {"#B7A1E3", "#7E63C4", "#A68CD8"}},
      {"郁金香", {"#EE6E6B", "#FFD2CF", "#B0523D"}}, {"百合", {"#FAF2E4", "#E7C066", "#EFE4CB"}},
      {"桔梗", {"#7C8BE0", "#E7EAFF", "#3E4A8C"}},   {"山茶", {"#D8445E", "#FFE1E7", "#6B2A2E"}},
      {"玫瑰", {"#DF4269", "#FFB2C5", "#C0335A"}},   {"牡丹", {"#C4499B", "#FFD0EB", "#7A2E5E"}},
      {"绣球", {"#8DB1F0", "#D4C1F5", "#7B99DF"}},   {"铃兰", {"#BCE2C3", "#FFFFFF", "#E0EDB6"}},
      {"蓝色妖姬", {"#3457C6", "#B8C7FF", "#2A3F8F"}}, {"昙花", {"#F3F0FA", "#C8B7E8", "#E4E0F1"}},
      {"彼岸花", {"#C6233A", "#2B1B1F", "#9C1B2D"}}, {"月光花", {"#DAE5F7", "#F7E59C", "#C7D3ED"}},
      {"星辰花", {"#5A499D", "#FFDF78", "#40306F"}}, {"圣诞花", {"#D5253C", "#2E8B57", "#B31C2D"}},
      {"杂志", {"#2C2C34", "#F2F2F2", "#222228"}},   {"海岛", {"#3BC4C6", "#FFD065", "#F2C079"}},
      {"奇趣", {"#FF9E42", "#7AD288", "#FF8A58"}},   {"花园", {"#7BC26D", "#FFEFA6", "#7A5230"}},
      {"签到", {"#F2C46A", "#FFFFFF", "#D8A34D"}},   {"晨露", {"#8DDEE5", "#FFFFFF", "#A4E2E8"}},
      {"星河", {"#4B3C8F", "#F7E27A", "#6C5BC4"}},   {"甜心", {"#FF9EC4", "#FFF1F6", "#E57DA8"}},
      {"森林", {"#4E8C5A", "#E7D38A", "#5B3E2B"}},   {"海风", {"#6FB6E8", "#FFFFFF", "#E8D19A"}},
      {"复古", {"#B5653A", "#F2E2C4", "#5A3524"}},   {"雪国", {"#E8F1FA", "#8FB6E0", "#F4F7FB"}},
  };
  auto it = p.find(collection);
  if (it != p.end()) return it->second;
  return {"#F2A7C3", "#FFFFFF", "#7A5240"};
}

Rgb NamedColour(const std::string& n) {
  static const std::map<std::string, const char*> c = {
      {"墨黑", "#34303A"}, {"天蓝", "#7EC6F1"}, {"柠檬黄", "#F9E06A"}, {"樱粉", "#F6B3C7"},
      {"珍珠白", "#F7F3EA"}, {"薄荷绿", "#A6E4C6"}, {"酒红", "#8C2240"}, {"雾紫", "#B6A5D6"},
  };
  auto it = c.find(n);
  return it == c.end() ? Hex("#CCCCCC") : Hex(it->second);
}

// Ranks 1 to 6 in list order, so "S" is 4; unknown text counts as 1.
int RankOf(std::string_view r) {
  static const char* kRanks[] = {"C", "B", "A", "S", "SP", "L"};
  for (int i = 0; i < 6; ++i)
    if (r == kRanks[i]) return i + 1;
  return 1;
}

// Reads the clothes table, then joins the colour table to the variants. A clothes table that
// cannot be read ends the program, while without the colour table the variants keep empty picture
// lists and main draws nothing for them.
std::vector<Piece> LoadPieces(const std::string& root) {
  simdjson::dom::parser parser;
  std::vector<Piece> pieces;
  simdjson::dom::element clothes, colours;
  if (parser.load(root + "/Confs/clothes.json").get(clothes)) {
    std::fprintf(stderr, "cannot read the clothes table\n");
    std::exit(1);
  }
  simdjson::dom::object clothesRows;
  if (clothes.get_object().get(clothesRows)) std::exit(1);
  for (auto [key, rec] : clothesRows) {
    Piece p;
    p.id = std::stoi(std::string(key));
    p.name = TextOf(rec["name"]);
    p.part = TextOf(rec["partID"]);
    p.slots = Split(TextOf(rec["slotname"]));
    p.pics = Split(TextOf(rec["picName"]));
    p.rank = RankOf(TextOf(rec["rank"]));
    // at throws for a part that Kinds does not list, so a new part needs an entry there first. A
    // name splits at its style: "樱花礼服裙" gives the style "礼服裙" and the collection "樱花". Without a
    // match both stay empty and PaletteOf falls back.
    for (auto& k : Kinds().at(p.part)) {
      size_t at = p.name.find(k);
      if (at != std::string::npos) {
        p.style = k;
        p.collection = p.name.substr(0, at);
        break;
      }
    }
    for (auto& v : Split(TextOf(rec["colorclothesID"]))) p.variants.push_back({v, {}});
    pieces.push_back(std::move(p));
  }
  // A simdjson document lives in its parser's memory and is invalidated by the next load there, so
  // the second table gets a parser of its own.
  simdjson::dom::parser parser2;
  if (!parser2.load(root + "/Confs/clothescolor.json").get(colours)) {
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> byId;
    simdjson::dom::object colourRows;
    if (colours.get_object().get(colourRows)) std::exit(1);
    for (auto [key, rec] : colourRows)
      byId[std::string(key)] = {TextOf(rec["color"]), Split(TextOf(rec["slotPic_name"]))};
    for (auto& p : pieces)
      for (auto& v : p.variants) {
        auto it = byId.find(v.first);
        if (it != byId.end()) v = it->second;
      }
  }
  return pieces;
}

// The collection decides the colours, and the id is the seed, so a piece hands the drawing the
// same values on each run. The default pieces' own colours come last because they overwrite the
// palette's.
art::Look LookOf(const Piece& p) {
  Palette pal = PaletteOf(p.collection);
  art::Look l;
  l.main = Hex(pal.main);
  l.accent = Hex(pal.accent);
  l.hair = Hex(pal.hair);
  l.rank = p.rank;
  l.seed = uint32_t(p.id);
  l.plain = p.id == 10001 || p.id == 10002 || p.id == 10003;
  if (p.id == 10001) l.hair = Hex("#6E4A3A");
  if (p.id == 10002) l.main = Hex("#FFFFFF"), l.accent = Hex("#F4B6C6");
  return l;
}

// The rig ------------------------------------------------------------------------

struct Xform {
  double x, y, angle;
};

// Setup pose of a bone from the figure's list. An unknown name ends the program, so slots and
// parents must name a listed bone.
Xform WorldOf(const std::string& bone) {
  for (auto& b : figure::Bones())
    if (b.name == bone) return {b.world.x, b.world.y, b.angle};
  std::fprintf(stderr, "no bone %s\n", bone.c_str());
  std::exit(1);
}

// Moves p to the frame's origin and turns it back by the frame's angle. A frame at (10, 0) with
// angle 90 maps (10, 5) to (5, 0), five units along the bone.
paint::Pt ToLocal(const Xform& f, paint::Pt p) {
  double a = -f.angle * 3.14159265358979 / 180, dx = p.x - f.x, dy = p.y - f.y;
  return {dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a)};
}

// At most two decimals, without trailing zeros: 1.5 gives "1.5" and 100 gives "100", because the
// point stops the trimming. A tiny negative such as -0.004 is trimmed to "-0" and comes out as
// "0".
std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// These slots go to the rig's "body" skin under their own picture names; WriteRig puts the rest in
// "default". main uses the same split when it looks for slots without a template.
bool IsBodySlot(const std::string& s) {
  return s == "yingzi" || s == "tou" || s == "shenti" || s == "yao" || s == "zui" || s == "meimao";
}

// Lays (cols + 1) * (rows + 1) vertices over the slot's box, row by row from the top. uvs,
// vertices and weights have to keep that same order, since the triangles index into them. cols and
// rows must be above zero, as the loop divides by them.
std::string MeshJson(const figure::SlotDef& s, const std::string& path) {
  int cols = s.cols, rows = s.rows;
  std::ostringstream o;
  std::string vx, uv, tri, wt;
  auto weight = [&](double y) -> std::string {
    auto clamp01 = [](double v) { return std::max(0.0, std::min(1.0, v)); };
    switch (s.weights) {
      case figure::Weights::Hair: {
        // From y = 530 up the hair follows the head alone. At y = 430 the share of hair_back is
        // 0.5 * 0.9 = 0.45, and from y = 330 down it stays at 0.9, so the head keeps a tenth.
        double w = clamp01((530 - y) / 200) * 0.9;
        return w <= 0 ? "[[\"head\", 1]]" : "[[\"head\", " + Num(1 - w) + "], [\"hair_back\", " + Num(w) + "]]";
      }
      case figure::Weights::Skirt: {
        // Hip alone from y = 352 up, half and half at y = 267, skirt alone from y = 182 down.
        double w = clamp01((352 - y) / 170);
        return w <= 0 ? "[[\"hip\", 1]]" : "[[\"hip\", " + Num(1 - w) + "], [\"skirt\", " + Num(w) + "]]";
      }
      default: {
        std::string side = s.weights == figure::Weights::SleeveL ? "_l" : "_r";
        // The blend runs over 34 units round the elbow at y = 360: dabi alone from 378 up, xiaobi
        // alone from 344 down. A bone with zero weight is still written here.
        double w = clamp01((378 - y) / 34);
        return "[[\"dabi" + side + "\", " + Num(1 - w) + "], [\"xiaobi" + side + "\", " + Num(w) + "]]";
      }
    }
  };
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      double u = double(c) / cols, v = double(r) / rows;
      double x = s.x0 + (s.x1 - s.x0) * u, y = s.y1 - (s.y1 - s.y0) * v;
      std::string sep = (r || c) ? ", " : "";
      vx += sep + Num(x) + ", " + Num(y);
      uv += sep + Num(u) + ", " + Num(v);
      wt += sep + weight(y);
    }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Corners of a cell: a and b on the upper row, d and e below them. With cols = 2 the first
      // cell has a = 0, b = 1, d = 3, e = 4 and gives the triangles 0, 1, 4 and 0, 4, 3.
      int a = r * (cols + 1) + c, b = a + 1, d = a + cols + 1, e = d + 1;
      tri += std::string(tri.empty() ? "" : ", ") + std::to_string(a) + ", " + std::to_string(b) + ", " +
             std::to_string(e) + ", " + std::to_string(a) + ", " + std::to_string(e) + ", " + std::to_string(d);
    }
  // Vertices are written in rig space, unlike the bone-local position in RegionJson.
  o << "{\"type\": \"mesh\", \"path\": \"" << path << "\", \"size\": [" << Num(s.x1 - s.x0) << ", " << Num(s.y1 - s.y0)
    << "], \"pivot\": [0.5, 0.5],\n        \"uvs\": [" << uv << "],\n        \"triangles\": [" << tri
    << "],\n        \"vertices\": [" << vx << "],\n        \"weights\": [" << wt << "]}";
  return o.str();
}

// Places the picture by its box centre, the point Render stores as the pivot, in the bone's own
// frame. Turning by minus the bone's angle leaves the picture upright in the setup pose.
std::string RegionJson(const figure::SlotDef& s, const std::string& path) {
  Xform f = WorldOf(s.bone);
  paint::Pt anchor{(s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2};
  paint::Pt local = ToLocal(f, anchor);
  return "{\"path\": \"" + path + "\", \"x\": " + Num(local.x) + ", \"y\": " + Num(local.y) +
         ", \"rotation\": " + Num(-f.angle) + "}";
}

// Animations: keys as [time, value...]; curves smooth unless stepped.
std::string Keys(const std::vector<std::vector<double>>& keys, const char* curve = "smooth") {
  std::string o = "[";
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i) o += ", ";
    o += "[";
    for (size_t k = 0; k < keys[i].size(); ++k) o += (k ? ", " : "") + Num(keys[i][k]);
    // A key's curve leads to the next key, so the last key has none: {{0, 0}, {1.6, 1.2}} becomes
    // [[0, 0, "smooth"], [1.6, 1.2]].
    if (i + 1 < keys.size()) o += std::string(", \"") + curve + "\"";
    o += "]";
  }
  return o + "]";
}

// Returns the "animations" member without a comma after it; WriteRig adds that. Each bone track
// starts and ends at the same value, so an animation can repeat without a jump. In "zhaoshou" the
// two hand slots swap by stepped alpha at 0.3 and 1.9, close to the times the arm reaches and
// leaves its raised pose, 0.35 and 1.85.
std::string Animations() {
  std::ostringstream o;
  o << "\"animations\": {\n";
  // Idle: breathing, a slow sway of head, hair and skirt, and a blink.
  o << "  \"daiji\": {\"duration\": 3.2, \"bones\": {\n"
    << "    \"chest\": {\"rotate\": " << Keys({{0, 0}, {1.6, 1.2}, {3.2, 0}}) << ", \"translate\": " << Keys({{0, 0, 0}, {1.6, 0, -1.2}, {3.2, 0, 0}}) << "},\n"
    << "    \"head\": {\"rotate\": " << Keys({{0, 0}, {1.6, -2.2}, {3.2, 0}}) << "},\n"
    << "    \"hair_back\": {\"rotate\": " << Keys({{0, 0}, {1.7, 2.2}, {3.2, 0}}) << "},\n"
    << "    \"skirt\": {\"rotate\": " << Keys({{0, 0}, {1.7, -1.4}, {3.2, 0}}) << "},\n"
    << "    \"dabi_l\": {\"rotate\": " << Keys({{0, 0}, {1.6, -2.5}, {3.2, 0}}) << "},\n"
    << "    \"dabi_r\": {\"rotate\": " << Keys({{0, 0}, {1.6, 2.5}, {3.2, 0}}) << "},\n"
    << "    \"eye_l\": {\"scale\": " << Keys({{0, 1, 1}, {2.5, 1, 1}, {2.58, 1, 0.12}, {2.68, 1, 1}, {3.2, 1, 1}}) << "},\n"
    << "    \"eye_r\": {\"scale\": " << Keys({{0, 1, 1}, {2.5, 1, 1}, {2.58, 1, 0.12}, {2.68, 1, 1}, {3.2, 1, 1}}) << "}}},\n";
  // Sway: the whole figure rocks, skirt and hair lag behind; "end" near the end.
  o << "  \"yaobai\": {\"duration\": 1.8, \"bones\": {\n"
    << "    \"chest\": {\"rotate\": " << Keys({{0, 0}, {0.3, 4}, {0.75, -4}, {1.2, 3}, {1.6, 0}}) << "},\n"
    << "    \"head\": {\"rotate\": " << Keys({{0, 0}, {0.3, -3}, {0.75, 5}, {1.2, -3}, {1.6, 0}}) << "},\n"
    << "    \"skirt\": {\"rotate\": " << Keys({{0, 0}, {0.4, -5}, {0.85, 5}, {1.3, -3}, {1.7, 0}}) << "},\n"
    << "    \"hair_back\": {\"rotate\": " << Keys({{0, 0}, {0.4, -6}, {0.85, 6}, {1.3, -4}, {1.7, 0}}) << "},\n"
    << "    \"dabi_l\": {\"rotate\": " << Keys({{0, 0}, {0.3, 7}, {0.75, -6}, {1.2, 4}, {1.6, 0}}) << "},\n"
    << "    \"dabi_r\": {\"rotate\": " << Keys({{0, 0}, {0.3, 7}, {0.75, -6}, {1.2, 4}, {1.6, 0}}) << "},\n"
    << "    \"xiaobi_l\": {\"rotate\": " << Keys({{0, 0}, {0.4, 5}, {0.85, -5}, {1.3, 3}, {1.7, 0}}) << "},\n"
    << "    \"xiaobi_r\": {\"rotate\": " << Keys({{0, 0}, {0.4, 5}, {0.85, -5}, {1.3, 3}, {1.7, 0}}) << "}},\n"
    << "    \"events\": [[1.7, \"end\"]]},\n";
  // Wave: the left arm rises, the forearm waves three times with the open
  // hand, then comes down; "end2" at the end.
  o << "  \"zhaoshou\": {\"duration\": 2.2, \"bones\": {\n"
    << "    \"dabi_l\": {\"rotate\": " << Keys({{0, 0}, {0.35, 128}, {1.85, 128}, {2.2, 0}}) << "},\n"
    << "    \"xiaobi_l\": {\"rotate\": " << Keys({{0, 0}, {0.35, 35}, {0.6, 12}, {0.85, 40}, {1.1, 12}, {1.35, 40}, {1.6, 12}, {1.85, 30}, {2.2, 0}}) << "},\n"
    << "    \"head\": {\"rotate\": " << Keys({{0, 0}, {0.4, -4}, {1.8, -4}, {2.2, 0}}) << "},\n"
    << "    \"chest\": {\"rotate\": " << Keys({{0, 0}, {0.4, 1.5}, {1.8, 1.5}, {2.2, 0}}) << "}},\n"
    << "    \"slots\": {\n"
    << "      \"shou_l_1\": {\"color\": [[0, \"#ffffffff\", \"stepped\"], [0.3, \"#ffffff00\", \"stepped\"], [1.9, \"#ffffffff\"]]},\n"
    << "      \"shou_l_2\": {\"color\": [[0, \"#ffffff00\", \"stepped\"], [0.3, \"#ffffffff\", \"stepped\"], [1.9, \"#ffffff00\"]]}},\n"
    << "    \"events\": [[2.1, \"end2\"]]}\n";
  o << "}";
  return o.str();
}

// Writes player.json from the figure's tables. shownSlots get an attachment in the setup pose, and
// emptySlots point at the blank picture. The picture names built here have to match those main
// puts in the rig atlas.
void WriteRig(const std::string& root, const std::set<std::string>& shownSlots, const std::set<std::string>& emptySlots) {
  std::ostringstream o;
  o << "{\n\"rig\": {\"name\": \"player\", \"atlas\": \"Spine/Player/player_parts\"},\n\"bones\": [\n";
  bool first = true;
  for (auto& b : figure::Bones()) {
    // A bone without a parent is measured from the rig's origin. Others are stored relative to
    // their parent: position through ToLocal, rotation as the difference of the angles, so a bone
    // at 100 under a parent at 90 gets 10.
    Xform parent = b.parent.empty() ? Xform{0, 0, 0} : WorldOf(b.parent);
    paint::Pt local = ToLocal(parent, b.world);
    o << (first ? "" : ",\n") << "  {\"name\": \"" << b.name << "\"";
    if (!b.parent.empty()) o << ", \"parent\": \"" << b.parent << "\"";
    o << ", \"x\": " << Num(local.x) << ", \"y\": " << Num(local.y) << ", \"rotation\": " << Num(b.angle - parent.angle)
      << ", \"length\": " << Num(b.length) << "}";
    first = false;
  }
  o << "\n],\n\"slots\": [\n";
  first = true;
  for (auto& s : figure::Slots()) {
    std::string n = s.name;
    o << (first ? "" : ",\n") << "  {\"name\": \"" << n << "\", \"bone\": \"" << s.bone << "\"";
    // Slots outside shownSlots start bare until something gives them an attachment name, as Shot
    // does for worn pieces.
    if (shownSlots.count(n)) o << ", \"attachment\": \"" << n << "\"";
    // Starts clear; "zhaoshou" turns its alpha up while the hand waves.
    if (n == "shou_l_2") o << ", \"color\": \"#ffffff00\"";
    o << "}";
    first = false;
  }
  o << "\n],\n\"skins\": [\n  {\"name\": \"default\", \"attachments\": {\n";
  first = true;
  for (auto& s : figure::Slots()) {
    std::string n = s.name;
    if (IsBodySlot(n)) continue;
    // Each slot outside the body gets an entry even without a default picture, because Shot needs
    // an attachment in the default skin to clone. shou_l_2 keeps its plain name, the one main
    // draws it under.
    std::string path = emptySlots.count(n) ? "tpl_empty" : (n == "shou_l_2" ? n : "tpl_" + n);
    o << (first ? "" : ",\n") << "    \"" << n << "\": {\"" << n << "\": " << (s.cols ? MeshJson(s, path) : RegionJson(s, path)) << "}";
    first = false;
  }
  o << "}},\n  {\"name\": \"body\", \"attachments\": {\n";
  first = true;
  for (auto& s : figure::Slots()) {
    std::string n = s.name;
    if (!IsBodySlot(n)) continue;
    o << (first ? "" : ",\n") << "    \"" << n << "\": {\"" << n << "\": " << RegionJson(s, n) << "}";
    first = false;
  }
  // The event names used in Animations are declared here, so a new event belongs in both places.
  o << "}}\n],\n\"events\": [{\"name\": \"end\"}, {\"name\": \"end2\"}],\n" << Animations() << ",\n";
  o << "\"mix\": {\"default\": 0.2, \"pairs\": [[\"daiji\", \"zhaoshou\", 0.25], [\"zhaoshou\", \"daiji\", 0.3], [\"yaobai\", \"daiji\", 0.3]]}\n}\n";
  std::ofstream(std::filesystem::path(root) / "Spine/Player/player.json") << o.str();
}

// A look at the result ------------------------------------------------------------

int Shot(const std::string& root, const std::string& file, const std::vector<std::string>& ids,
         const std::vector<Piece>& pieces) {
  bw::Resources::SetRoot(root);
  bw::World world(std::make_unique<bw::FakeClock>());
  bw::UiRoots roots = bw::UiCanvas::Create(world);
  bw::GameObject* go = world.CreateObject("Character", roots.windows);
  auto* rt = go->AddComponent<bw::RectTransform>();
  rt->SetAnchors({0.5f, 0}, {0.5f, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetAnchoredPosition({0, 260});
  auto* g = go->AddComponent<bw::RigGraphic>();
  g->unitScale = 2;
  if (!g->Initialize("Spine/Player/player")) return 1;
  auto data = g->data();
  auto skin = std::make_shared<bw::rig::Skin>("Equips");
  // A separate skin starts with the body and collects the worn pieces, while the default skin goes
  // on serving as the source of templates.
  skin->CopyFrom(*data->FindSkin("body"));
  // Worn in this order, so a requested piece replaces a default one on the slots they share.
  std::vector<std::string> wear = {"10001", "10002", "10003"};
  wear.insert(wear.end(), ids.begin(), ids.end());
  for (auto& id : wear)
    for (auto& p : pieces) {
      if (std::to_string(p.id) != id) continue;
      // A dress takes the place of top and trousers: their slots are emptied before its own
      // pictures go on, so it can use the same slots. A coat or trousers listed after the dress
      // fills its slots again.
      if (p.part == "dress")
        for (const char* s : {"shangshen", "xiuzi_l", "xiuzi_r", "kuyao", "kuzi_l", "kuzi_r"})
          data->FindSlot(s)->attachmentName.clear();
      auto atlas = bw::SpriteAtlas::Load("Texture/SpineChangeUI/" + p.part);
      for (size_t i = 0; i < p.slots.size(); ++i) {
        int si = data->FindSlotIndex(p.slots[i]);
        auto sprite = atlas ? atlas->GetSprite(p.pics[i]) : nullptr;
        auto tpl = data->DefaultSkin()->GetAttachment(si, p.slots[i]);
        // A slot the rig lacks, a missing picture or a slot without a template is skipped, and the
        // rest of the piece still goes on.
        if (si < 0 || !sprite || !tpl) continue;
        skin->SetAttachment(si, p.slots[i], bw::rig::CloneOntoSprite(*tpl, *sprite, true));
        data->slots[size_t(si)].attachmentName = p.slots[i];
      }
    }
  // Comes after the loop, when the skin and the setup attachment names are complete.
  g->skeleton()->SetSkin(skin);
  g->skeleton()->SetSlotsToSetupPose();
  g->state()->SetAnimation(0, "daiji", true);
  // Moves into the idle animation but stays well before its blink at 2.5, so the eyes are open.
  g->Advance(0.5f);
  const char* scale = std::getenv("SHOT_SCALE");
  bw::SoftwareRenderer r(scale ? float(std::atof(scale)) : 0.5f);
  r.Render(world);
  return r.SavePng(file) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  // --root replaces this whole path, so it names the assets folder itself.
  std::string root = std::string(BLOOMWEAR_SOURCE_DIR) + "/assets";
  std::string shot;
  std::vector<std::string> shotIds;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--root" && i + 1 < argc) root = argv[++i];
    else if (a == "--shot" && i + 1 < argc) {
      // The file name may be followed by any number of ids, up to the next argument that starts
      // with a dash.
      shot = argv[++i];
      while (i + 1 < argc && argv[i + 1][0] != '-') shotIds.push_back(argv[++i]);
    }
  }
  std::vector<Piece> pieces = LoadPieces(root);
  // Shot loads the rig and the atlases from disk and this mode writes neither, so a normal run has
  // to come first.
  if (!shot.empty()) return Shot(root, shot, shotIds, pieces);

  std::map<std::string, Atlas> atlases;
  // Creates a part's atlas on first use. std::map keeps its nodes in place, so the returned
  // reference stays good when further parts are added.
  auto atlasOf = [&](const std::string& part) -> Atlas& {
    Atlas& a = atlases[part];
    a.path = "Texture/SpineChangeUI/" + part;
    return a;
  };
  Atlas rig;
  rig.path = "Spine/Player/player_parts";

  // Every picture of every piece, and of its colour variants.
  for (auto& p : pieces) {
    art::Look look = LookOf(p);
    for (size_t i = 0; i < p.slots.size() && i < p.pics.size(); ++i) {
      auto pic = Render(p.pics[i], p.slots[i], [&](Canvas& c) { art::DrawPiece(c, p.part, p.style, p.slots[i], look); });
      // The default pieces serve twice: under their own picture names in the part's atlas, and as
      // "tpl_" plus slot in the rig atlas, the names WriteRig refers to. The copy has to be made
      // before pic is moved away.
      if (p.id == 10001 || p.id == 10002 || p.id == 10003) {
        Picture t = pic;
        t.name = "tpl_" + p.slots[i];
        rig.Add(t);
      }
      atlasOf(p.part).Add(std::move(pic));
    }
    for (auto& [colour, pics] : p.variants) {
      art::Look v = look;
      // A variant changes one colour of the look; style, accent and seed stay those of the base
      // piece.
      Rgb named = NamedColour(colour);
      if (p.part == "hair") v.hair = named;
      else v.main = named;
      for (size_t i = 0; i < p.slots.size() && i < pics.size(); ++i)
        atlasOf(p.part).Add(Render(pics[i], p.slots[i], [&](Canvas& c) { art::DrawPiece(c, p.part, p.style, p.slots[i], v); }));
    }
  }
  // Bare limbs, in the atlases of bags (arms) and shoes (legs).
  std::set<std::string> shown = {"yingzi", "tou", "shenti", "yao", "zui", "meimao", "shou_l_2", "toufa_qian", "toufa_hou",
                                 "shangshen", "xiuzi_l", "xiuzi_r", "kuyao", "kuzi_l", "kuzi_r", "lian",
                                 "yanjing_l", "yanjing_r", "tongkong_l", "tongkong_r"};
  // The limbs also become templates in the rig atlas and join the shown slots, so the figure has
  // them before anything is worn. shou_l_2 is not among them; it is drawn with the body further
  // down.
  for (const char* part : {"bag", "shoes"}) {
    std::vector<std::string> limbs = std::string(part) == "bag"
                                         ? std::vector<std::string>{"dabi_l", "dabi_r", "xiaobi_l", "xiaobi_r", "shou_l_1", "shou_r"}
                                         : std::vector<std::string>{"datui_l", "datui_r", "xiaotui_l", "xiaotui_r", "jiao_l", "jiao_r"};
    for (auto& limb : limbs) {
      auto pic = Render(limb, limb, [&](Canvas& c) { art::DrawBody(c, limb); });
      Picture t = pic;
      t.name = "tpl_" + limb;
      rig.Add(t);
      atlasOf(part).Add(std::move(pic));
      shown.insert(limb);
    }
  }
  // Makeup: faces and eye shapes (atlas "face"), eye colours ("eyes").
  for (int id = 1; id <= 4; ++id) {
    auto pic = Render("lian_" + std::to_string(id), "lian", [&](Canvas& c) { art::DrawBlush(c, id); });
    // The lowest id of each makeup set, here 1, also becomes the rig's template for its slot.
    if (id == 1) {
      Picture t = pic;
      t.name = "tpl_lian";
      rig.Add(t);
    }
    atlasOf("face").Add(std::move(pic));
  }
  for (int id = 5; id <= 8; ++id)
    for (bool left : {true, false}) {
      std::string side = left ? "l" : "r";
      auto pic = Render("yan_" + std::to_string(id) + "_" + side, "yanjing_" + side,
                        [&](Canvas& c) { art::DrawEyeShape(c, id, left); });
      if (id == 5) {
        Picture t = pic;
        t.name = "tpl_yanjing_" + side;
        rig.Add(t);
      }
      atlasOf("face").Add(std::move(pic));
    }
  for (int id = 1; id <= 6; ++id)
    for (bool left : {true, false}) {
      std::string side = left ? "l" : "r";
      auto pic = Render("tong_" + std::to_string(id) + "_" + side, "tongkong_" + side,
                        [&](Canvas& c) { art::DrawIris(c, id, left); });
      if (id == 1) {
        Picture t = pic;
        t.name = "tpl_tongkong_" + side;
        rig.Add(t);
      }
      atlasOf("eyes").Add(std::move(pic));
    }
  // The body itself (the template skin) and the waving hand.
  for (const char* s : {"yingzi", "tou", "shenti", "yao", "zui", "meimao", "shou_l_2"})
    rig.Add(Render(s, s, [&](Canvas& c) { art::DrawBody(c, s); }));
  // Left without a drawing, this is the blank that WriteRig gives to emptySlots.
  Picture empty;
  empty.name = "tpl_empty";
  rig.Add(empty);
  std::set<std::string> emptySlots;
  // Has to come after the last template is added, since it looks for "tpl_" names among the rig
  // atlas's pictures. A slot that defaults, limbs and makeup all leave out ends up in the set.
  for (auto& s : figure::Slots()) {
    std::string n = s.name;
    if (!IsBodySlot(n) && n != "shou_l_2" && !rig.names.count("tpl_" + n)) emptySlots.insert(n);
  }

  for (auto& [part, a] : atlases) WriteAtlas(root, a);
  WriteAtlas(root, rig);
  WriteRig(root, shown, emptySlots);
  return 0;
}
