/*
 * Turns a rig's JSON into a SkeletonData and caches the result. Load resolves the path, looks in
 * the cache and otherwise hands the file's text to Parse, which runs a Reader over the simdjson
 * document. Reader takes the sections in dependency order, since later ones look up bones, slots
 * and events by name. Malformed structure is thrown as a Failure and becomes null plus a message
 * in Parse, while many optional values quietly take defaults.
 */
#include "engine/anim/RigJson.h"

#include <simdjson.h>

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/anim/RigAnimation.h"
#include "engine/anim/RigSkeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/res/Resources.h"

namespace bw::rig {
namespace {
using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

struct Failure {
  std::string what;
};

[[noreturn]] void Fail(std::string what) { throw Failure{std::move(what)}; }

// simdjson's get() returns an error code, so true means failure and a leading ! reads as success,
// here and throughout the reader. A value that is not a number, such as the string "2", gives the
// fallback.
float Num(element e, float fallback = 0) {
  double d;
  if (!e.get_double().get(d)) return float(d);
  int64_t i;
  if (!e.get_int64().get(i)) return float(i);
  uint64_t u;
  if (!e.get_uint64().get(u)) return float(u);
  return fallback;
}

float NumAt(object o, std::string_view key, float fallback = 0) {
  element e;
  if (o[key].get(e)) return fallback;
  return Num(e, fallback);
}

// An empty string that is present is returned as it is; the fallback covers a missing key or a
// non-string.
std::string StrAt(object o, std::string_view key, std::string fallback = {}) {
  std::string_view s;
  if (o[key].get_string().get(s)) return fallback;
  return std::string(s);
}

// Reads two hex digits as a fraction of 255: "80" gives 8 * 16 + 0 = 128, about 0.502. The caller
// must make sure at + 2 does not pass the end of s. On a bad digit *out keeps its value.
bool HexByte(std::string_view s, size_t at, float* out) {
  int v = 0;
  for (size_t i = at; i < at + 2; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + d;
  }
  *out = float(v) / 255.0f;
  return true;
}

// Takes a hex string, with or without '#', or an array of four numbers used as they are, without
// division by 255. "#ff8000" gives r 1, g about 0.502 and b 0, with alpha left as Color::White()
// has it.
Color ParseColor(element e, const std::string& where) {
  Color c = Color::White();
  std::string_view s;
  if (!e.get_string().get(s)) {
    if (s.size() >= 1 && s[0] == '#') s.remove_prefix(1);
    // The length test must come first: || stops there, so HexByte does not index past the end of a
    // short string.
    if ((s.size() != 6 && s.size() != 8) || !HexByte(s, 0, &c.r) || !HexByte(s, 2, &c.g) || !HexByte(s, 4, &c.b) ||
        (s.size() == 8 && !HexByte(s, 6, &c.a)))
      Fail(where + ": bad colour");
    return c;
  }
  array a;
  if (!e.get_array().get(a) && a.size() == 4) {
    float* dst[4] = {&c.r, &c.g, &c.b, &c.a};
    int k = 0;
    for (element v : a) *dst[k++] = Num(v, 1);
    return c;
  }
  Fail(where + ": bad colour");
}

// Anything but a two-entry list gives the whole fallback. Within a pair, a non-number falls back
// on its own: [3, null] with fallback {1, 1} gives {3, 1}.
Vec2 PairAt(object o, std::string_view key, Vec2 fallback) {
  array a;
  if (o[key].get_array().get(a) || a.size() != 2) return fallback;
  return {Num(a.at(0).value_unsafe(), fallback.x), Num(a.at(1).value_unsafe(), fallback.y)};
}

// An unknown curve name counts as linear and is not an error.
CurveType ParseCurve(element e) {
  std::string_view s;
  if (e.get_string().get(s)) return CurveType::Linear;
  if (s == "stepped") return CurveType::Stepped;
  if (s == "smooth") return CurveType::Smooth;
  return CurveType::Linear;
}

class Reader {
 public:
  Reader(std::string name, std::shared_ptr<SpriteAtlas> atlas)
      : data_(std::make_shared<SkeletonData>()), atlas_(std::move(atlas)) {
    data_->name = std::move(name);
  }

  std::shared_ptr<SkeletonData> Read(element root) {
    object top;
    if (root.get_object().get(top)) Fail("the rig is not a JSON object");
    object info;
    if (!top["rig"].get_object().get(info)) {
      atlasPath_ = StrAt(info, "atlas");
      std::string n = StrAt(info, "name");
      if (!n.empty()) data_->name = n;
    }
    // An atlas given by the caller wins over the named one. A failed load is just a warning,
    // because FindRegion copes without an atlas.
    if (!atlas_ && !atlasPath_.empty()) {
      atlas_ = SpriteAtlas::Load(atlasPath_);
      if (!atlas_) Log::Warn("rig ", data_->name, ": atlas ", atlasPath_, " is missing");
    }
    ReadBones(top);
    ReadSlots(top);
    ReadEvents(top);
    // Has to sit between these steps: the skeleton needs the bones and slots, and ReadSkins needs
    // its setup-pose transforms in ToBone. Its bones and slots point at entries of data_, so those
    // two lists must not grow from here on.
    setup_ = std::make_unique<Skeleton>(data_);
    setup_->UpdateWorldTransform();
    ReadSkins(top);
    ReadAnimations(top);
    ReadMix(top);
    return data_;
  }

 private:
  // Parents are looked up among the bones read so far, which forces parents before children and
  // rules out cycles, including a bone that names itself. Skeleton::UpdateWorldTransform relies on
  // that order.
  void ReadBones(object top) {
    array bones;
    if (top["bones"].get_array().get(bones)) Fail("no bones");
    for (element e : bones) {
      object o;
      if (e.get_object().get(o)) Fail("a bone is not an object");
      BoneData b;
      b.index = int(data_->bones.size());
      b.name = StrAt(o, "name");
      if (b.name.empty()) Fail("bone " + std::to_string(b.index) + ": no name");
      if (data_->FindBone(b.name)) Fail("bone " + b.name + ": named twice");
      std::string parent = StrAt(o, "parent");
      if (!parent.empty()) {
        b.parent = data_->FindBoneIndex(parent);
        if (b.parent < 0) Fail("bone " + b.name + ": parent " + parent + " is not listed before it");
      }
      b.length = NumAt(o, "length");
      b.x = NumAt(o, "x");
      b.y = NumAt(o, "y");
      b.rotation = NumAt(o, "rotation");
      // The "scale" pair wins, with scaleX and scaleY as its fallback: {"scaleX": -1} alone gives
      // (-1, 1).
      Vec2 s = PairAt(o, "scale", {NumAt(o, "scaleX", 1), NumAt(o, "scaleY", 1)});
      b.scaleX = s.x;
      b.scaleY = s.y;
      data_->bones.push_back(std::move(b));
    }
    if (data_->bones.empty()) Fail("no bones");
  }

  // Slots are optional, but each needs a unique name and a known bone. The position in this list
  // becomes the slot index that skins and timelines refer to.
  void ReadSlots(object top) {
    array slots;
    if (top["slots"].get_array().get(slots)) return;
    for (element e : slots) {
      object o;
      if (e.get_object().get(o)) Fail("a slot is not an object");
      SlotData s;
      s.index = int(data_->slots.size());
      s.name = StrAt(o, "name");
      if (s.name.empty()) Fail("slot " + std::to_string(s.index) + ": no name");
      if (data_->FindSlot(s.name)) Fail("slot " + s.name + ": named twice");
      std::string bone = StrAt(o, "bone");
      s.bone = data_->FindBoneIndex(bone);
      if (s.bone < 0) Fail("slot " + s.name + ": no bone '" + bone + "'");
      element c;
      if (!o["color"].get(c)) s.color = ParseColor(c, "slot " + s.name);
      // Kept as a name because the skins are not read yet; Skeleton looks it up when it applies
      // the setup pose.
      s.attachmentName = StrAt(o, "attachment");
      data_->slots.push_back(std::move(s));
    }
  }

  void ReadEvents(object top) {
    array events;
    if (top["events"].get_array().get(events)) return;
    for (element e : events) {
      object o;
      if (e.get_object().get(o)) Fail("an event is not an object");
      EventData d;
      d.name = StrAt(o, "name");
      if (d.name.empty()) Fail("an event has no name");
      d.intValue = int(NumAt(o, "int"));
      d.floatValue = NumAt(o, "float");
      d.stringValue = StrAt(o, "string");
      data_->events.push_back(std::move(d));
    }
  }

  // Returns a region even on failure, carrying at least the name, so the rig still loads. A
  // picture the atlas lacks is logged; having no atlas is not logged here.
  Region FindRegion(const std::string& path, const std::string& where) {
    Region r;
    r.name = path;
    if (!atlas_) return r;
    auto sprite = atlas_->GetSprite(path);
    if (!sprite) {
      Log::Warn("rig ", data_->name, ": ", where, ": no picture '", path, "' in ", atlasPath_);
      return r;
    }
    r.texture = sprite->texture();
    r.rect = sprite->rect();
    r.pivot = sprite->pivot();
    return r;
  }

  // A linked mesh waiting for its parent, which may belong to a skin further down the list.
  struct PendingLink {
    std::shared_ptr<Skin> skin;
    int slot;
    std::string name, parentSkin, parent, path;
    Color color;
  };

  void ReadSkins(object top) {
    array skins;
    if (top["skins"].get_array().get(skins)) return;
    for (element e : skins) {
      object o;
      if (e.get_object().get(o)) Fail("a skin is not an object");
      std::string name = StrAt(o, "name");
      if (name.empty()) Fail("a skin has no name");
      if (data_->FindSkin(name)) Fail("skin " + name + ": named twice");
      auto skin = std::make_shared<Skin>(name);
      // Stored before its attachments are read, so a skin without any can still be found by name.
      data_->skins.push_back(skin);
      object slots;
      if (o["attachments"].get_object().get(slots)) continue;
      for (auto [slotName, entries] : slots) {
        int slot = data_->FindSlotIndex(slotName);
        if (slot < 0) Fail("skin " + name + ": no slot '" + std::string(slotName) + "'");
        object atts;
        if (entries.get_object().get(atts)) Fail("skin " + name + ", slot " + std::string(slotName) + ": not an object");
        for (auto [attName, body] : atts) {
          object a;
          std::string where = "skin " + name + ", " + std::string(slotName) + "/" + std::string(attName);
          if (body.get_object().get(a)) Fail(where + ": not an object");
          ReadAttachment(skin, slot, std::string(attName), a, where);
        }
      }
    }
    // Links are resolved in the order they were read, so a parent that is itself a linked mesh
    // must come earlier. The parent is looked up in the link's own slot.
    for (auto& l : links_) {
      auto parentSkin = data_->FindSkin(l.parentSkin);
      auto parent = parentSkin ? parentSkin->GetAttachment(l.slot, l.parent) : nullptr;
      // The cast passes null through, so an unknown skin, an unknown attachment and a parent that
      // is no mesh all reach the check below.
      auto mesh = std::dynamic_pointer_cast<MeshAttachment>(parent);
      if (!mesh) Fail("linked mesh " + l.name + ": no parent mesh '" + l.parent + "' in skin " + l.parentSkin);
      auto m = mesh->NewLinkedMesh(l.name);
      m->path = l.path;
      m->color = l.color;
      m->region = FindRegion(l.path, "linked mesh " + l.name);
      m->UpdateUVs();
      l.skin->SetAttachment(l.slot, l.name, m);
    }
  }

  // The type defaults to "region" and the picture path to the attachment's own name. Regions and
  // meshes go into the skin at once; a linked mesh is queued in links_ until all skins are read.
  void ReadAttachment(const std::shared_ptr<Skin>& skin, int slot, std::string name, object a, const std::string& where) {
    std::string type = StrAt(a, "type", "region");
    std::string path = StrAt(a, "path", name);
    Color color = Color::White();
    element c;
    if (!a["color"].get(c)) color = ParseColor(c, where);
    if (type == "region") {
      auto r = std::make_shared<RegionAttachment>(name);
      r->path = path;
      r->color = color;
      r->region = FindRegion(path, where);
      r->x = NumAt(a, "x");
      r->y = NumAt(a, "y");
      r->rotation = NumAt(a, "rotation");
      Vec2 s = PairAt(a, "scale", {1, 1});
      r->scaleX = s.x;
      r->scaleY = s.y;
      Vec2 size = PairAt(a, "size", {float(r->region.rect.w), float(r->region.rect.h)});
      r->width = size.x;
      r->height = size.y;
      skin->SetAttachment(slot, name, r);
      return;
    }
    if (type == "linkedmesh") {
      links_.push_back({skin, slot, name, StrAt(a, "skin", "default"), StrAt(a, "parent"), path, color});
      return;
    }
    if (type != "mesh") Fail(where + ": unknown type '" + type + "'");
    auto m = std::make_shared<MeshAttachment>(name);
    m->path = path;
    m->color = color;
    m->region = FindRegion(path, where);
    auto g = std::make_shared<MeshAttachment::Geometry>();
    array uvs, tris, verts, weights;
    if (a["uvs"].get_array().get(uvs) || a["triangles"].get_array().get(tris) || a["vertices"].get_array().get(verts))
      Fail(where + ": a mesh needs uvs, triangles and vertices");
    for (element v : uvs) g->regionUVs.push_back(Num(v));
    // Halving drops a remainder, so odd lists are tested separately: 7 numbers give n = 3 with one
    // left over and fail. The limit of 65535 keeps each index within the uint16_t that triangles
    // are stored in.
    size_t n = g->regionUVs.size() / 2;
    if (g->regionUVs.size() % 2 || verts.size() != n * 2 || n == 0 || n > 65535) Fail(where + ": vertex lists differ");
    for (element v : tris) {
      // The fallback of -1 makes a non-number fail the range test, and the floor comparison
      // rejects fractions such as 1.5, which the cast would cut off.
      float t = Num(v, -1);
      if (t < 0 || size_t(t) >= n || t != std::floor(t)) Fail(where + ": bad triangle index");
      g->triangles.push_back(uint16_t(t));
    }
    if (g->triangles.size() % 3) Fail(where + ": triangle list is not whole triangles");
    std::vector<float> rigXY;
    for (element v : verts) rigXY.push_back(Num(v));
    // Vertices are given in rig space at the setup pose; each is stored in
    // the space of the bones it follows.
    if (!a["weights"].get_array().get(weights)) {
      if (weights.size() != n) Fail(where + ": one weight list per vertex");
      size_t i = 0;
      for (element wv : weights) {
        array list;
        if (wv.get_array().get(list) || list.size() == 0) Fail(where + ": bad weights");
        // first marks where each vertex's run in weights begins, and the entry added after the
        // loop closes the last run. Two vertices with 2 and 1 bones give 0, 2, 3, so vertex i owns
        // first[i] up to, but not including, first[i + 1].
        g->first.push_back(int(g->weights.size()));
        float sum = 0;
        size_t start = g->weights.size();
        for (element pair : list) {
          array p;
          std::string_view bone;
          if (pair.get_array().get(p) || p.size() != 2 || p.at(0).get_string().get(bone)) Fail(where + ": bad weight");
          int bi = data_->FindBoneIndex(bone);
          if (bi < 0) Fail(where + ": no bone '" + std::string(bone) + "'");
          MeshAttachment::Weight w;
          w.bone = bi;
          w.weight = Num(p.at(1).value_unsafe());
          // The same rig point is stored once per bone, in that bone's own space, so each copy can
          // move with its bone.
          Vec2 local = ToBone(bi, {rigXY[2 * i], rigXY[2 * i + 1]});
          w.x = local.x;
          w.y = local.y;
          sum += w.weight;
          g->weights.push_back(w);
        }
        // Scales the run to a sum of 1: weights 1 and 3 become 0.25 and 0.75. A sum of zero or
        // less is left as read, which avoids dividing by zero.
        if (sum > 0)
          for (size_t k = start; k < g->weights.size(); ++k) g->weights[k].weight /= sum;
        ++i;
      }
      g->first.push_back(int(g->weights.size()));
    } else {
      // Without weights each vertex follows the slot's bone. For an unrotated, unscaled bone at
      // (10, 0), the rig point (13, 4) is stored as (3, 4).
      int bone = data_->slots[size_t(slot)].bone;
      for (size_t i = 0; i < n; ++i) {
        Vec2 local = ToBone(bone, {rigXY[2 * i], rigXY[2 * i + 1]});
        g->local.push_back(local.x);
        g->local.push_back(local.y);
      }
    }
    Vec2 size = PairAt(a, "size", {float(m->region.rect.w), float(m->region.rect.h)});
    m->width = size.x;
    m->height = size.y;
    // Falls back to the picture's own pivot, or to the middle when the region is not valid.
    m->templatePivot = PairAt(a, "pivot", m->region.valid() ? m->region.pivot : Vec2{0.5f, 0.5f});
    m->geometry = g;
    m->UpdateUVs();
    skin->SetAttachment(slot, name, m);
  }

  // The inverse of Bone::LocalToWorld in the setup pose. A bone at (10, 0) turned 90 degrees has a
  // = 0, b = 1, c = -1, d = 0 and det = 1, so (10, 5) becomes (5, 0), five units along its x axis.
  // A bone scaled to zero has no inverse, and its points go to its origin.
  Vec2 ToBone(int bone, Vec2 p) const {
    const Bone& b = setup_->bones()[size_t(bone)];
    float det = b.a * b.d - b.b * b.c;
    if (det == 0) return {0, 0};
    float dx = p.x - b.worldX, dy = p.y - b.worldY;
    return {(b.d * dx - b.c * dy) / det, (-b.b * dx + b.a * dy) / det};
  }

  // Bone and slot names become indices here. An unknown name or timeline kind fails the whole rig
  // instead of being skipped.
  void ReadAnimations(object top) {
    object anims;
    if (top["animations"].get_object().get(anims)) return;
    for (auto [nameView, body] : anims) {
      std::string name(nameView);
      object o;
      if (body.get_object().get(o)) Fail("animation " + name + ": not an object");
      auto anim = std::make_unique<Animation>(name, NumAt(o, "duration"));
      object bones, slots;
      if (!o["bones"].get_object().get(bones)) {
        for (auto [boneName, tl] : bones) {
          int bone = data_->FindBoneIndex(boneName);
          std::string where = "animation " + name + ", bone " + std::string(boneName);
          if (bone < 0) Fail(where + ": no such bone");
          object props;
          if (tl.get_object().get(props)) Fail(where + ": not an object");
          for (auto [prop, keys] : props) {
            std::unique_ptr<CurveTimeline> t;
            int values = 0;
            if (prop == "rotate") t = std::make_unique<RotateTimeline>(bone), values = 1;
            else if (prop == "translate") t = std::make_unique<TranslateTimeline>(bone), values = 2;
            else if (prop == "scale") t = std::make_unique<ScaleTimeline>(bone), values = 2;
            else Fail(where + ": unknown timeline '" + std::string(prop) + "'");
            ReadCurveKeys(*t, keys, values, where + "/" + std::string(prop));
            anim->AddTimeline(std::move(t));
          }
        }
      }
      if (!o["slots"].get_object().get(slots)) {
        for (auto [slotName, tl] : slots) {
          int slot = data_->FindSlotIndex(slotName);
          std::string where = "animation " + name + ", slot " + std::string(slotName);
          if (slot < 0) Fail(where + ": no such slot");
          object props;
          if (tl.get_object().get(props)) Fail(where + ": not an object");
          for (auto [prop, keys] : props) {
            array list;
            if (keys.get_array().get(list)) Fail(where + ": keys are not a list");
            if (prop == "color") {
              auto t = std::make_unique<ColorTimeline>(slot);
              for (element k : list) {
                array key;
                // A colour key is [time, colour] with an optional curve third, for example [0.5,
                // "#ff0000", "stepped"].
                if (k.get_array().get(key) || key.size() < 2) Fail(where + ": bad colour key");
                Color c = ParseColor(key.at(1).value_unsafe(), where);
                float v[4] = {c.r, c.g, c.b, c.a};
                t->AddKey(Num(key.at(0).value_unsafe()), v, key.size() > 2 ? ParseCurve(key.at(2).value_unsafe()) : CurveType::Linear);
              }
              anim->AddTimeline(std::move(t));
            } else if (prop == "attachment") {
              auto t = std::make_unique<AttachmentTimeline>(slot);
              for (element k : list) {
                array key;
                if (k.get_array().get(key) || key.size() != 2) Fail(where + ": bad attachment key");
                std::string_view s;
                // An entry that is not a string, such as null, is stored as an empty name.
                std::string att = key.at(1).get_string().get(s) ? std::string() : std::string(s);
                t->AddKey(Num(key.at(0).value_unsafe()), att);
              }
              anim->AddTimeline(std::move(t));
            } else {
              Fail(where + ": unknown timeline '" + std::string(prop) + "'");
            }
          }
        }
      }
      array events;
      if (!o["events"].get_array().get(events)) {
        auto t = std::make_unique<EventTimeline>();
        for (element k : events) {
          array key;
          std::string_view ev;
          // An event key is [time, name]; further entries are ignored. The int, float and string
          // values are copied from the event's definition.
          if (k.get_array().get(key) || key.size() < 2 || key.at(1).get_string().get(ev))
            Fail("animation " + name + ": bad event key");
          const EventData* d = data_->FindEvent(ev);
          if (!d) Fail("animation " + name + ": no event '" + std::string(ev) + "'");
          Event e;
          e.data = d;
          e.time = Num(key.at(0).value_unsafe());
          e.intValue = d->intValue;
          e.floatValue = d->floatValue;
          e.stringValue = d->stringValue;
          t->AddKey(std::move(e));
        }
        anim->AddTimeline(std::move(t));
      }
      data_->animations.push_back(std::move(anim));
    }
  }

  // A key is [time, values..., curve], the curve being optional. For translate, values is 2, so
  // [0.5, 10, 20, "smooth"] has its curve at index 3 and a key with fewer than 3 entries fails. v
  // holds two values, the largest count ReadAnimations passes.
  void ReadCurveKeys(CurveTimeline& t, element keys, int values, const std::string& where) {
    array list;
    if (keys.get_array().get(list)) Fail(where + ": keys are not a list");
    for (element k : list) {
      array key;
      if (k.get_array().get(key) || key.size() < size_t(values) + 1) Fail(where + ": bad key");
      float v[2] = {0, 0};
      for (int i = 0; i < values; ++i) v[i] = Num(key.at(size_t(i) + 1).value_unsafe());
      CurveType c = key.size() > size_t(values) + 1 ? ParseCurve(key.at(size_t(values) + 1).value_unsafe()) : CurveType::Linear;
      t.AddKey(Num(key.at(0).value_unsafe()), v, c);
    }
  }

  void ReadMix(object top) {
    object mix;
    if (top["mix"].get_object().get(mix)) return;
    // A "mix" object without "default" sets 0; with no "mix" at all, SkeletonData keeps its
    // initial value.
    data_->defaultMix = NumAt(mix, "default");
    array pairs;
    if (mix["pairs"].get_array().get(pairs)) return;
    for (element p : pairs) {
      array a;
      std::string_view from, to;
      if (p.get_array().get(a) || a.size() != 3 || a.at(0).get_string().get(from) || a.at(1).get_string().get(to))
        Fail("bad mix pair");
      data_->SetMix(from, to, Num(a.at(2).value_unsafe()));
    }
  }

  std::shared_ptr<SkeletonData> data_;
  std::string atlasPath_;
  std::shared_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<Skeleton> setup_;
  std::vector<PendingLink> links_;
};

// The mutex guards the map, not the SkeletonData it hands out, which callers share after the lock
// is released.
struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<SkeletonData>> rigs;
};
// Both statics are initialised once, on first use, even when threads race. The second registers
// ClearCache with Resets at that moment.
Cache& TheCache() {
  static Cache c;
  static bool registered = [] {
    Resets::Register([] { RigAssets::ClearCache(); });
    return true;
  }();
  (void)registered;
  return c;
}
}  // namespace

std::shared_ptr<SkeletonData> RigJson::Parse(std::string_view json, std::string name, std::string* error,
                                             std::shared_ptr<SpriteAtlas> atlas) {
  // Owns the memory behind the elements and string views taken from the document, so it must stay
  // alive until Read returns.
  simdjson::dom::parser parser;
  element root;
  if (auto err = parser.parse(json.data(), json.size()).get(root)) {
    if (error) *error = std::string("unreadable JSON: ") + simdjson::error_message(err);
    return nullptr;
  }
  try {
    Reader r(std::move(name), std::move(atlas));
    return r.Read(root);
  } catch (const Failure& f) {
    if (error) *error = f.what;
    return nullptr;
  }
}

// The lock is held across reading and parsing, so threads that ask for the same new rig together
// parse it once. The mutex is not recursive: nothing called under it may come back to Load or
// ClearCache.
std::shared_ptr<SkeletonData> RigAssets::Load(std::string_view path) {
  std::string file = Resources::Resolve(path, {".json"});
  Cache& c = TheCache();
  std::lock_guard<std::mutex> lock(c.mutex);
  // Keyed by the resolved file, so two paths that lead to one file share a rig.
  std::string key = file.empty() ? std::string(path) : file;
  auto it = c.rigs.find(key);
  if (it != c.rigs.end()) return it->second;
  auto text = file.empty() ? std::nullopt : Resources::ReadFile(file);
  if (!text) {
    Log::Error("rig ", path, " is missing");
    return nullptr;
  }
  std::string error;
  auto data = RigJson::Parse(*text, std::string(path), &error);
  if (!data) {
    Log::Error("rig ", path, ": ", error);
    return nullptr;
  }
  // Failed loads return before this point, so a missing or malformed rig is tried again on the
  // next call.
  c.rigs[key] = data;
  return data;
}

// Skeletons made earlier keep their data through their own shared_ptr. A later Load of the same
// path builds a new SkeletonData, separate from theirs.
void RigAssets::ClearCache() {
  Cache& c = TheCache();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.rigs.clear();
}

}  // namespace bw::rig
