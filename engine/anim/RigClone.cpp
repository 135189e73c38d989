/*
 * Builds a new attachment from a template attachment and a sprite, drawing from premultiplied
 * pixels when asked. CloneOntoSprite fills in the region first, taking its texture from Get, which
 * asks the installed store or the built-in map and falls back on MakeCopy. Store and map sit in
 * one process-wide object, created on first use together with a reset hook that empties both.
 */
#include "engine/anim/RigClone.h"

#include <SDL.h>

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/Singletons.h"

namespace bw::rig {
namespace {
// The mutex guards both the map and the store; Pictures() does not take it, so callers lock first.
struct BuiltIn {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<Texture>> pictures;
  PremultipliedPictures::Store store;
};
BuiltIn& Pictures() {
  static BuiltIn b;
  static bool registered = [] {
    Resets::Register([] {
      PremultipliedPictures::ClearBuiltIn();
      PremultipliedPictures::SetStore({});
    });
    return true;
  }();
  (void)registered;
  return b;
}
}  // namespace

void PremultipliedPictures::SetStore(Store store) {
  BuiltIn& b = Pictures();
  std::lock_guard<std::mutex> lock(b.mutex);
  b.store = std::move(store);
}

std::shared_ptr<Texture> PremultipliedPictures::MakeCopy(const Texture& texture, SpriteRect r) {
  SDL_Surface* s = texture.surface();
  if (!s || r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > s->w || r.y + r.h > s->h) return nullptr;
  std::vector<uint8_t> px(size_t(r.w) * size_t(r.h) * 4);
  for (int y = 0; y < r.h; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(s->pixels) + size_t(r.y + y) * size_t(s->pitch) + size_t(r.x) * 4;
    uint8_t* out = px.data() + size_t(y) * size_t(r.w) * 4;
    for (int x = 0; x < r.w; ++x) {
      unsigned a = in[4 * x + 3];
      // Adding 127 rounds to the nearest value instead of down: colour 201 at alpha 128 gives
      // 25855 / 255 = 101, where plain division would give 100.
      for (int k = 0; k < 3; ++k) out[4 * x + k] = uint8_t((in[4 * x + k] * a + 127) / 255);
      out[4 * x + 3] = uint8_t(a);
    }
  }
  return Texture::FromRgba(r.w, r.h, px.data());
}

std::shared_ptr<Texture> PremultipliedPictures::Get(const Sprite& sprite) {
  BuiltIn& b = Pictures();
  Store store;
  {
    // The store is copied out so that its functions run without the lock; a store function that
    // called ClearBuiltIn would otherwise lock the same mutex twice.
    std::lock_guard<std::mutex> lock(b.mutex);
    store = b.store;
    if (!store.get) {
      auto it = b.pictures.find(sprite.name());
      if (it != b.pictures.end()) return it->second;
    }
  }
  if (store.get)
    if (auto t = store.get(sprite.name())) return t;
  if (!sprite.texture()) return nullptr;
  auto copy = MakeCopy(*sprite.texture(), sprite.rect());
  if (!copy) return nullptr;
  if (store.put) {
    store.put(copy, sprite.name());
  } else {
    std::lock_guard<std::mutex> lock(b.mutex);
    b.pictures[sprite.name()] = copy;
  }
  return copy;
}

void PremultipliedPictures::ClearBuiltIn() {
  BuiltIn& b = Pictures();
  std::lock_guard<std::mutex> lock(b.mutex);
  b.pictures.clear();
}

size_t PremultipliedPictures::BuiltInCount() {
  BuiltIn& b = Pictures();
  std::lock_guard<std::mutex> lock(b.mutex);
  return b.pictures.size();
}

std::shared_ptr<Attachment> CloneOntoSprite(const Attachment& tpl, const Sprite& sprite, bool premultiplyAlpha) {
  SpriteRect rect = sprite.rect();
  if (!sprite.texture() || rect.w <= 0 || rect.h <= 0) return nullptr;
  Region region;
  region.name = sprite.name();
  region.pivot = sprite.pivot();
  if (premultiplyAlpha) {
    region.texture = PremultipliedPictures::Get(sprite);
    if (!region.texture) return nullptr;
    // The copy holds just the sprite's own pixels, so a 20 by 10 sprite at (64, 32) of its texture
    // becomes {0, 0, 20, 10}.
    region.rect = {0, 0, rect.w, rect.h};
    region.premultiplied = true;
  } else {
    region.texture = sprite.texture();
    region.rect = rect;
  }
  if (tpl.type() == AttachmentType::Region) {
    auto r = std::static_pointer_cast<RegionAttachment>(tpl.Copy());
    r->path = sprite.name();
    r->region = region;
    r->width = float(rect.w);
    r->height = float(rect.h);
    return r;
  }
  const auto& mesh = static_cast<const MeshAttachment&>(tpl);
  auto m = mesh.NewLinkedMesh(tpl.name());
  m->path = sprite.name();
  m->region = region;
  // Needs the region set above. The mesh keeps the template's width and height, from which the
  // picture's scale is worked out.
  m->UpdateUVs();
  return m;
}

}  // namespace bw::rig
