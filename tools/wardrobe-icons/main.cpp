// Draws the wardrobe's icons from the stand-in character itself, so that an
// icon always looks like the piece the character wears:
//   - Texture/IconUI/ClothingIcon/ClothingIcon: every clothes piece and every
//     colour variant alone, in its place on the figure, cropped and fitted;
//   - Texture/IconUI/makeUpUI/makeUpUI: the faces and eye shapes on a close-up
//     of the head, the eye colours on a close-up of one eye;
//   - Texture/IconUI/SuitIcon/<IconRes>.png: the figure wearing each suit.
//
//   gen_wardrobe_icons [--root DIR]
//
// Pictures are drawn by the game's own renderer twice, over black and over
// white, which gives each pixel's colour and coverage.
#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/RigClone.h"
#include "engine/anim/RigGraphic.h"
#include "engine/core/World.h"
#include "engine/render/Png.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "engine/ui/UiCanvas.h"
#include "tools/common/ContentText.h"

namespace {
using contenttext::Split;
using contenttext::TextOf;

// One thing worn: the pictures of its slots, from the atlas of its part.
struct Wear {
  // Names the atlas under Texture/SpineChangeUI/ that Stage::Draw loads for this piece.
  std::string part;
  // Paired by index: pics[i] is drawn in slots[i]. Draw stops at the shorter list, so a surplus
  // entry in either one is ignored.
  std::vector<std::string> slots, pics;
};

// Row-major pixels, four floats per pixel. Colour is already multiplied by coverage, so scaling,
// averaging and blending treat the four channels alike; Straight undoes this just before saving.
struct Image {
  int w = 0, h = 0;
  std::vector<float> px;  // premultiplied RGBA, 0..1
  // No range check, so callers keep x, y and c inside the picture. With w = 10, (3, 2, 1) is
  // element (2 * 10 + 3) * 4 + 1 = 93.
  float& at(int x, int y, int c) { return px[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)]; }
  float at(int x, int y, int c) const { return px[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)]; }
};

struct Box {
  int x0, y0, x1, y1;  // inclusive-exclusive
  // Also true for the inverted box Bounds returns when nothing is visible.
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// One world and one character serve every picture. Draw edits the rig's data to dress the figure
// and puts the setup attachment names back afterwards, so one call does not inherit the clothes of
// the one before.
class Stage {
 public:
  // The resource root is set first because the rig and the atlases are then loaded by paths
  // relative to it.
  explicit Stage(const std::string& root) {
    bw::Resources::SetRoot(root);
    world_ = std::make_unique<bw::World>(std::make_unique<bw::FakeClock>());
    roots_ = bw::UiCanvas::Create(*world_);
    bw::GameObject* go = world_->CreateObject("Character", roots_.windows);
    auto* rt = go->AddComponent<bw::RectTransform>();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({0, 260});
    g_ = go->AddComponent<bw::RigGraphic>();
    g_->unitScale = 2;
    if (!g_->Initialize("Spine/Player/player")) {
      std::fprintf(stderr, "no rig\n");
      std::exit(1);
    }
    // The names are copied before any Draw clears them; Draw restores them by slot index.
    auto data = g_->data();
    for (auto& s : data->slots) setup_.push_back(s.attachmentName);
  }

  // The figure with only these things on (and the body when asked), in the
  // setup pose.
  // With `only`, just those slots of the body.
  Image Draw(const std::vector<Wear>& wear, bool body, const std::set<std::string>& only = {}) {
    // The outfit is made by editing the slots' setup attachment names and building a matching
    // skin; the skeleton takes both up further down.
    auto data = g_->data();
    for (auto& s : data->slots) s.attachmentName.clear();
    auto skin = std::make_shared<bw::rig::Skin>("Equips");
    if (body) {
      if (auto b = data->FindSkin("body")) skin->CopyFrom(*b);
      // A body slot is shown when the body skin holds an attachment under the slot's own name;
      // others stay cleared.
      for (size_t i = 0; i < data->slots.size(); ++i)
        if (skin->GetAttachment(int(i), data->slots[i].name)) data->slots[i].attachmentName = data->slots[i].name;
      for (const char* s : {"yanjing_l", "yanjing_r", "tongkong_l", "tongkong_r", "meimao", "zui", "lian"}) Show(s);
      // Filtering comes before the clothes are added, so `only` never hides a worn piece: {"tou"}
      // with an earring gives that one body slot plus the earring.
      if (!only.empty())
        for (auto& s : data->slots)
          if (!only.count(s.name)) s.attachmentName.clear();
    }
    for (const Wear& w : wear) {
      auto atlas = bw::SpriteAtlas::Load("Texture/SpineChangeUI/" + w.part);
      for (size_t i = 0; i < w.slots.size() && i < w.pics.size(); ++i) {
        int si = data->FindSlotIndex(w.slots[i]);
        // A missing atlas, picture, slot or template drops just this pair; the rest of the outfit
        // is still drawn.
        auto sprite = atlas ? atlas->GetSprite(w.pics[i]) : nullptr;
        // The default skin's attachment for the slot is the template that the new sprite is cloned
        // onto, so a slot without one cannot be dressed.
        auto tpl = si >= 0 ? data->DefaultSkin()->GetAttachment(si, w.slots[i]) : nullptr;
        if (!sprite || !tpl) continue;
        // The key is the slot's own name, so a worn picture replaces the body's attachment there,
        // and a later piece in `wear` replaces an earlier one on the same slot.
        skin->SetAttachment(si, w.slots[i], bw::rig::CloneOntoSprite(*tpl, *sprite, true));
        data->slots[size_t(si)].attachmentName = w.slots[i];
      }
    }
    // The new skin is in place before the slots are reset to the edited setup names, and both
    // precede the renders. Advancing by 0 updates the figure without moving time on.
    g_->skeleton()->SetSkin(skin);
    g_->skeleton()->SetSlotsToSetupPose();
    g_->Advance(0);
    Image black = Render(bw::Color::FromRgba8(0, 0, 0));
    Image white = Render(bw::Color::FromRgba8(255, 255, 255));
    // Restored only after both renders, which must show the same outfit.
    for (size_t i = 0; i < data->slots.size(); ++i) data->slots[i].attachmentName = setup_[i];
    Image out;
    out.w = black.w;
    out.h = black.h;
    out.px.assign(black.px.size(), 0);
    for (size_t i = 0; i < black.px.size(); i += 4) {
      // Over black a channel reads colour * a, over white colour * a + (1 - a), so the difference
      // is 1 - a. Readings of 0.3 and 0.7 give a = 0.6. Green alone is measured, and its result
      // serves the whole pixel.
      float a = 1 - (white.px[i + 1] - black.px[i + 1]);
      a = std::clamp(a, 0.0f, 1.0f);
      // Coverage below one 8-bit step counts as nothing; the pixel keeps its zeros.
      if (a < 1.0f / 255) continue;
      for (int c = 0; c < 3; ++c) out.px[i + size_t(c)] = black.px[i + size_t(c)];  // colour x coverage over black
      out.px[i + 3] = a;
    }
    return out;
  }

 private:
  // Takes the attachment from the default skin, where slot and attachment share a name. Does
  // nothing if either is absent.
  void Show(const char* slot) {
    auto data = g_->data();
    int si = data->FindSlotIndex(slot);
    if (si >= 0 && data->DefaultSkin()->GetAttachment(si, slot)) data->slots[size_t(si)].attachmentName = slot;
  }
  // Gives an opaque picture with alpha 1 throughout. Coverage exists only once Draw compares two
  // of these with different clear colours.
  Image Render(bw::Color clear) {
    bw::SoftwareRenderer r(1.0f);
    r.clearColor = clear;
    r.Render(*world_);
    Image im;
    im.w = r.width();
    im.h = r.height();
    std::vector<uint8_t> rgb = r.CaptureRgb();
    im.px.resize(size_t(im.w) * size_t(im.h) * 4);
    for (size_t i = 0, n = size_t(im.w) * size_t(im.h); i < n; ++i) {
      for (int c = 0; c < 3; ++c) im.px[i * 4 + size_t(c)] = rgb[i * 3 + size_t(c)] / 255.0f;
      im.px[i * 4 + 3] = 1;
    }
    return im;
  }

  std::unique_ptr<bw::World> world_;
  bw::UiRoots roots_;
  bw::RigGraphic* g_ = nullptr;
  std::vector<std::string> setup_;
};

// Starts inverted so the first visible pixel sets all four sides. A single one at (5, 7) gives {5,
// 7, 6, 8}; none leaves {w, h, 0, 0}, which is empty. The 0.02 threshold, about 5 of 255, keeps
// faint fringes from widening the box.
Box Bounds(const Image& im) {
  Box b{im.w, im.h, 0, 0};
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x)
      if (im.at(x, y, 3) > 0.02f) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

// The box part of `im` fitted into a size x size picture (centred, with a
// margin), averaged over the source pixels each target pixel covers.
Image Fit(const Image& im, Box box, int size, int margin) {
  Image out;
  out.w = out.h = size;
  out.px.assign(size_t(size) * size_t(size) * 4, 0);
  // Returns a fully transparent picture, and keeps the scale below from dividing by zero.
  if (box.empty()) return out;
  const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
  // Target pixels per source pixel, the smaller ratio so both sides fit. A 60 x 120 box at size
  // 128 and margin 8 gives min(112/60, 112/120) = 0.933, so it becomes 56 x 112 with ox = 36 and
  // oy = 8.
  const float scale = std::min(float(size - 2 * margin) / float(bw), float(size - 2 * margin) / float(bh));
  const float ox = (size - bw * scale) / 2, oy = (size - bh * scale) / 2;
  if (scale > 1) {
    // Enlarged: bilinear, so small pieces stay smooth.
    auto px = [&](int x, int y, int c) {
      // Samples past the box repeat its edge pixels instead of picking up what lies beside the
      // box.
      x = std::clamp(x, box.x0, box.x1 - 1), y = std::clamp(y, box.y0, box.y1 - 1);
      return im.at(x, y, c);
    };
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Maps pixel centre to pixel centre, hence the two halves. At scale 2 with no offsets, x =
        // 0 gives u = -0.25, a blend of pixel -1 (clamped to 0) and pixel 0.
        float u = (x + 0.5f - ox) / scale + box.x0 - 0.5f, v = (y + 0.5f - oy) / scale + box.y0 - 0.5f;
        // Leaves the surrounding margin transparent; without it the clamping would smear the edge
        // pixels across it.
        if (u < box.x0 - 1 || v < box.y0 - 1 || u > box.x1 || v > box.y1) continue;
        int iu = int(std::floor(u)), iv = int(std::floor(v));
        float fu = u - iu, fv = v - iv;
        for (int c = 0; c < 4; ++c)
          out.at(x, y, c) = (px(iu, iv, c) * (1 - fu) + px(iu + 1, iv, c) * fu) * (1 - fv) +
                            (px(iu, iv + 1, c) * (1 - fu) + px(iu + 1, iv + 1, c) * fu) * fv;
      }
    return out;
  }
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The span of source pixels under this target pixel, with fractional ends. At scale 0.5 and
      // no offsets, x = 3 covers 6 to 8.
      float sx0 = (x - ox) / scale + box.x0, sx1 = (x + 1 - ox) / scale + box.x0;
      float sy0 = (y - oy) / scale + box.y0, sy1 = (y + 1 - oy) / scale + box.y0;
      int ix0 = std::max(box.x0, int(std::floor(sx0))), ix1 = std::min(box.x1, int(std::ceil(sx1)));
      int iy0 = std::max(box.y0, int(std::floor(sy0))), iy1 = std::min(box.y1, int(std::ceil(sy1)));
      float acc[4] = {0, 0, 0, 0}, wsum = 0;
      for (int sy = iy0; sy < iy1; ++sy)
        for (int sx = ix0; sx < ix1; ++sx) {
          // Length of the overlap between source pixel and span, so a pixel cut by the span's edge
          // counts only in part.
          float wx = std::min(sx1, float(sx + 1)) - std::max(sx0, float(sx));
          float wy = std::min(sy1, float(sy + 1)) - std::max(sy0, float(sy));
          if (wx <= 0 || wy <= 0) continue;
          float wgt = wx * wy;
          for (int c = 0; c < 4; ++c) acc[c] += im.at(sx, sy, c) * wgt;
          wsum += wgt;
        }
      // Dividing by the whole footprint, not by wsum, fades pixels that straddle the box's edge:
      // half covered means half the colour and half the alpha.
      float area = (sx1 - sx0) * (sy1 - sy0);
      if (wsum <= 0 || area <= 0) continue;
      for (int c = 0; c < 4; ++c) out.at(x, y, c) = acc[c] / area;
    }
  return out;
}

// Source-over of a premultiplied picture onto another of the same size.
void Over(Image& dst, const Image& src) {
  // The loop runs over dst and indexes src alike, so both must have the same size. Alpha follows
  // the same formula as colour: 0.25 over 1 gives 0.25 + 1 * 0.75 = 1.
  for (size_t i = 0; i < dst.px.size(); i += 4) {
    float k = 1 - src.px[i + 3];
    for (int c = 0; c < 4; ++c) dst.px[i + size_t(c)] = src.px[i + size_t(c)] + dst.px[i + size_t(c)] * k;
  }
}

// A soft round badge behind a suit's figure.
Image Badge(int size, float r, float g, float b) {
  Image im;
  im.w = im.h = size;
  im.px.assign(size_t(size) * size_t(size) * 4, 0);
  const float c = size / 2.0f, rad = size / 2.0f - 3;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      // A one-pixel soft edge: coverage is 0.5 at exactly rad and 0 from half a pixel beyond.
      float a = std::clamp(rad - d + 0.5f, 0.0f, 1.0f);
      if (a <= 0) continue;
      // Turns from 0 to 1 within one pixel; at size 256 rad is 125, so the rim is fully white from
      // 118 outwards.
      float edge = std::clamp(d - (rad - 8), 0.0f, 1.0f);  // a white rim
      float t = float(y) / size;
      // The tone is lightened 35% of the way to white at the top and fades to the plain tone at
      // the bottom: 0.78 becomes about 0.857 in the top row. `edge` then blends towards white.
      float cr = (r + (1 - r) * 0.35f * (1 - t)) * (1 - edge) + edge, cg = (g + (1 - g) * 0.35f * (1 - t)) * (1 - edge) + edge,
            cb = (b + (1 - b) * 0.35f * (1 - t)) * (1 - edge) + edge;
      im.at(x, y, 0) = cr * a, im.at(x, y, 1) = cg * a, im.at(x, y, 2) = cb * a, im.at(x, y, 3) = a;
    }
  return im;
}

// Converts to 8-bit RGBA with the coverage divided out again: 0.3 at alpha 0.6 is 0.5, stored as
// 128. Pixels with zero alpha stay all zero, which avoids dividing by it.
std::vector<uint8_t> Straight(const Image& im) {
  std::vector<uint8_t> out(im.px.size());
  for (size_t i = 0; i < im.px.size(); i += 4) {
    float a = im.px[i + 3];
    if (a <= 0) continue;
    for (int c = 0; c < 3; ++c) out[i + size_t(c)] = uint8_t(std::clamp(im.px[i + size_t(c)] / a, 0.0f, 1.0f) * 255 + 0.5f);
    out[i + 3] = uint8_t(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
  }
  return out;
}

// Creates the missing folders, and ends the program if the picture cannot be made or written.
void SavePicture(const std::string& root, const std::string& path, const Image& im) {
  std::filesystem::path file = std::filesystem::path(root) / (path + ".png");
  std::filesystem::create_directories(file.parent_path());
  auto px = Straight(im);
  auto tex = bw::Texture::FromRgba(im.w, im.h, px.data());
  if (!tex || !bw::SavePng(*tex, file.string())) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    std::exit(1);
  }
}

// Equal-sized cells in rows, sprites by name.
void SaveGrid(const std::string& root, const std::string& path, const std::vector<std::pair<std::string, Image>>& cells,
              int size) {
  const int cols = 32;
  // One transparent pixel on each side of a cell, so neighbouring sprites stay two pixels apart.
  const int pitch = size + 2;
  // Rounded up: 33 cells need 2 rows. With no cells the atlas still gets one row, so its height is
  // never zero.
  const int rows = int((cells.size() + cols - 1) / cols);
  Image atlas;
  atlas.w = cols * pitch;
  atlas.h = std::max(1, rows) * pitch;
  atlas.px.assign(size_t(atlas.w) * size_t(atlas.h) * 4, 0);
  std::ostringstream js;
  js << "{\"sprites\": [\n";
  for (size_t i = 0; i < cells.size(); ++i) {
    // At size 128 the pitch is 130, so cell 33 (column 1, row 1) starts at (131, 131). Its picture
    // must be at least size x size.
    int cx = int(i % cols) * pitch + 1, cy = int(i / cols) * pitch + 1;
    const Image& c = cells[i].second;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        for (int k = 0; k < 4; ++k) atlas.at(cx + x, cy + y, k) = c.at(x, y, k);
    js << (i ? ",\n" : "") << "  {\"name\": \"" << cells[i].first << "\", \"rect\": [" << cx << ", " << cy << ", " << size
       << ", " << size << "]}";
  }
  js << "\n]}\n";
  SavePicture(root, path, atlas);
  std::ofstream(std::filesystem::path(root) / (path + ".json")) << js.str();
  std::printf("%s: %zu pictures\n", path.c_str(), cells.size());
}

// `colours` holds the ids of the piece's variants, which are keys of clothescolor.json; slots and
// pics pair up as in Wear.
struct Piece {
  std::string id, icon, part;
  std::vector<std::string> slots, pics, colours;
};

// The returned object points into the parser's own memory. The parser must outlive it and must not
// load another file while the rows are in use, so main gives every table its own.
simdjson::dom::object Table(simdjson::dom::parser& parser, const std::string& file) {
  simdjson::dom::element doc;
  simdjson::dom::object rows;
  if (parser.load(file).get(doc) || doc.get_object().get(rows)) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    std::exit(1);
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root = std::string(BLOOMWEAR_SOURCE_DIR) + "/assets";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--root" && i + 1 < argc) root = argv[++i];
  Stage stage(root);

  simdjson::dom::parser p1, p2, p3, p4, p5;
  std::map<std::string, Piece> clothes;
  std::vector<std::string> order;
  for (auto [key, rec] : Table(p1, root + "/Confs/clothes.json")) {
    Piece p{std::string(key), TextOf(rec["IconName"]), TextOf(rec["partID"]), Split(TextOf(rec["slotname"])),
            Split(TextOf(rec["picName"])), Split(TextOf(rec["colorclothesID"]))};
    // The map sorts by id; this list keeps the file's order for the icons in the atlas.
    order.push_back(p.id);
    clothes[p.id] = p;
  }
  const int kIcon = 128;
  std::vector<std::pair<std::string, Image>> icons;
  std::set<std::string> named;
  auto addIcon = [&](const std::string& name, Wear w) {
    // The first picture under a name wins, and a repeat is skipped before anything is drawn. Base
    // pieces are added before variants, so a variant cannot replace one.
    if (!named.insert(name).second) return;
    // A pair of earrings sits ear to ear and is small: the icon shows one,
    // on the side of the head around it.
    if (w.part == "earing") {
      // Trimming the slots is enough, since Draw ignores the picture left without a partner.
      if (w.slots.size() > 1) w.slots.resize(1);
      // Drawn alone first to find where the earring sits; the second drawing adds the head around
      // it.
      Box b = Bounds(stage.Draw({w}, false));
      int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
      // Half the crop's side is 1.5 times the earring's longer side, so the crop is three times as
      // wide: 30 x 20 gives half = 45 and a side of 90. The floor of 24 stops a tiny earring from
      // being enlarged too far.
      int half = std::max({b.x1 - b.x0, b.y1 - b.y0, 24}) * 3 / 2;
      Image im = Fit(stage.Draw({w}, true, {"tou"}), {cx - half, cy - half, cx + half, cy + half}, kIcon, 4);
      const float c = kIcon / 2.0f, r = kIcon / 2.0f - 5;
      for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x) {
          // Cuts the crop to a soft-edged disc of radius 59. Scaling the four channels together
          // keeps the pixels premultiplied.
          float k = std::clamp(r - std::hypot(x + 0.5f - c, y + 0.5f - c) + 0.5f, 0.0f, 1.0f);
          for (int ch = 0; ch < 4; ++ch) im.at(x, y, ch) *= k;
        }
      icons.push_back({name, std::move(im)});
      return;
    }
    Image im = stage.Draw({w}, false);
    icons.push_back({name, Fit(im, Bounds(im), kIcon, 8)});
  };
  for (const std::string& id : order) {
    const Piece& p = clothes[id];
    addIcon(p.icon, {p.part, p.slots, p.pics});
  }
  std::map<std::string, std::string> pieceOf;  // variant id -> clothes id
  for (auto& [id, p] : clothes)
    for (auto& v : p.colours) pieceOf[v] = id;
  for (auto [key, rec] : Table(p2, root + "/Confs/clothescolor.json")) {
    auto owner = pieceOf.find(std::string(key));
    // Two lookups, variant to clothes id and then to the piece. A variant that no piece lists is
    // skipped.
    auto it = owner == pieceOf.end() ? clothes.end() : clothes.find(owner->second);
    if (it == clothes.end()) continue;
    // A variant brings only its own pictures; part and slots come from the piece that owns it.
    addIcon(TextOf(rec["Icon_name"]), {it->second.part, it->second.slots, Split(TextOf(rec["slotPic_name"]))});
  }
  SaveGrid(root, "Texture/IconUI/ClothingIcon/ClothingIcon", icons, kIcon);

  // Makeup: faces and eye shapes on the head, eye colours on the left eye.
  std::vector<std::pair<std::string, Image>> makeup;
  // The head's box, made square around the head itself.
  Box headBox = Bounds(stage.Draw({}, true, {"tou"}));
  {
    int cx = (headBox.x0 + headBox.x1) / 2, cy = (headBox.y0 + headBox.y1) / 2;
    // The longer side decides, plus 4 pixels of room all round: a 100 x 80 box gives half = 54.
    int half = std::max(headBox.x1 - headBox.x0, headBox.y1 - headBox.y0) / 2 + 4;
    headBox = {cx - half, cy - half, cx + half, cy + half};
  }
  // The left eye's box (on screen the character's left eye is on the right).
  Box eyeBox = Bounds(stage.Draw({}, true, {"yanjing_l"}));
  {
    int cx = (eyeBox.x0 + eyeBox.x1) / 2, cy = (eyeBox.y0 + eyeBox.y1) / 2;
    int half = std::max(eyeBox.x1 - eyeBox.x0, eyeBox.y1 - eyeBox.y0) / 2 + 6;
    eyeBox = {cx - half, cy - half, cx + half, cy + half};
  }
  for (auto [key, rec] : Table(p3, root + "/Confs/face.json")) {
    Wear w{"face", Split(TextOf(rec["faceSlot"])), Split(TextOf(rec["slotPic"]))};
    // The same crop serves every face, so the heads line up from icon to icon, whatever the size
    // of the face's own pictures.
    makeup.push_back({TextOf(rec["picRes"]), Fit(stage.Draw({w}, true), headBox, 112, 4)});
  }
  for (auto [key, rec] : Table(p4, root + "/Confs/eye.json")) {
    Wear w{"eyes", Split(TextOf(rec["slot"])), Split(TextOf(rec["slotPic"]))};
    makeup.push_back({TextOf(rec["iconRes"]), Fit(stage.Draw({w}, true), eyeBox, 112, 4)});
  }
  SaveGrid(root, "Texture/IconUI/makeUpUI/makeUpUI", makeup, 112);

  // Suits: the figure wearing every piece of the suit, the upper body on a
  // round badge.
  const float tones[][3] = {{1.0f, 0.78f, 0.86f}, {0.86f, 0.80f, 0.98f}, {0.78f, 0.92f, 0.86f}, {1.0f, 0.88f, 0.74f},
                            {0.76f, 0.88f, 1.0f}};
  int k = 0;
  for (auto [key, rec] : Table(p5, root + "/Confs/suit.json")) {
    std::vector<Wear> wear;
    bool dress = false;
    // A pass of its own, because the dress may be listed after a coat or trousers that must be
    // left out when it is there.
    for (const std::string& id : Split(TextOf(rec["clothesID"]))) {
      auto it = clothes.find(id);
      if (it != clothes.end() && it->second.part == "dress") dress = true;
    }
    for (const std::string& id : Split(TextOf(rec["clothesID"]))) {
      auto it = clothes.find(id);
      if (it == clothes.end()) continue;
      const Piece& p = it->second;
      if (dress && (p.part == "coat" || p.part == "trousers")) continue;
      wear.push_back({p.part, p.slots, p.pics});
    }
    if (!dress) {
      // A suit without a dress gets these two pieces as fillers, each only if nothing worn has the
      // same part already.
      for (const char* d : {"10002", "10003"})
        if (std::none_of(wear.begin(), wear.end(), [&](const Wear& w) { return w.part == clothes[d].part; }))
          wear.push_back({clothes[d].part, clothes[d].slots, clothes[d].pics});
    }
    Image fig = stage.Draw(wear, true);
    Box b = Bounds(fig);
    // The top 62% of the figure's height at its full width: 500 pixels tall keeps the upper 310.
    Box upper{b.x0, b.y0, b.x1, b.y0 + (b.y1 - b.y0) * 62 / 100};
    // k counts the suits for the final message and also picks the tone, starting over after five.
    const float* t = tones[k++ % 5];
    Image badge = Badge(256, t[0], t[1], t[2]);
    // Over changes the badge in place, so it must be the destination. The margin of 22 leaves the
    // figure at most 212 of the 256 pixels.
    Over(badge, Fit(fig, upper, 256, 22));
    SavePicture(root, "Texture/IconUI/SuitIcon/" + TextOf(rec["IconRes"]), badge);
  }
  std::printf("suit icons: %d\n", k);
  return 0;
}
