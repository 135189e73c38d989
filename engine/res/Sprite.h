#pragma once
// Pictures: textures (decoded PNG files), sprites (a rectangle of a texture)
// and sprite atlases (one PNG plus a JSON list of named rectangles).
//
//   Sprites::Load("Texture/Common/btn_ok")          -> assets/Texture/Common/btn_ok.png
//   SpriteAtlas::Load("Texture/IconUI/ItemIcon/ItemIcon")
//        -> assets/Texture/IconUI/ItemIcon/ItemIcon.png + ItemIcon.json
//
// Atlas JSON: {"sprites": [{"name": "coin", "rect": [x, y, w, h],
//              "pivot": [0.5, 0.5], "border": [left, bottom, right, top]}]}
// with x/y measured in image pixels from the image's top-left corner.
// An atlas may have more pages beside it, "<name>.<page>.png" + ".json"
// (ItemIcon.extra.png + ItemIcon.extra.json): their sprites join the
// atlas's own, which come first; of two sprites of one name the first page
// that names it wins (the atlas's own file, then pages by file name).
// Anything missing loads as null, never an exception. Loaded files are kept
// in a cache keyed by their full path (Sprites::ClearCache drops it).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace bw {

// An RGBA picture in memory. Owns its SDL surface (32-bit ABGR8888, that
// is bytes R, G, B, A in memory order).
class Texture {
 public:
  // Takes ownership; converts to the texture pixel format when needed.
  explicit Texture(SDL_Surface* surface);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* rgba);
  // Decoded PNG from memory (engine/res/PngCodec); null if unreadable.
  static std::shared_ptr<Texture> Decode(const std::string& bytes);

  SDL_Surface* surface() const { return surface_; }
  int width() const;
  int height() const;
  // Unique for the process lifetime; caches key on it.
  uint64_t id() const { return id_; }

 private:
  SDL_Surface* surface_ = nullptr;
  uint64_t id_;
};

struct SpriteRect {
  int x = 0, y = 0, w = 0, h = 0;  // texture pixels, top-left origin
};

class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteRect rect, Vec2 pivot = {0.5f, 0.5f},
         std::array<float, 4> border = {0, 0, 0, 0});
  static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<Texture> texture);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  SpriteRect rect() const { return rect_; }
  // Native size in canvas units (one pixel per unit).
  Vec2 size() const { return {static_cast<float>(rect_.w), static_cast<float>(rect_.h)}; }
  Vec2 pivot() const { return pivot_; }
  // Nine-slice borders in pixels: left, bottom, right, top.
  const std::array<float, 4>& border() const { return border_; }
  bool HasBorder() const { return border_[0] > 0 || border_[1] > 0 || border_[2] > 0 || border_[3] > 0; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  SpriteRect rect_;
  Vec2 pivot_;
  std::array<float, 4> border_;
};

class SpriteAtlas {
 public:
  // The atlas's own picture and list plus its pages; null when none of
  // them can be read.
  static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
  // Builds an atlas from a texture and a JSON rect list (for tools and tests).
  static std::shared_ptr<SpriteAtlas> FromJson(std::string name, std::shared_ptr<Texture> texture,
                                               std::string_view json);

  const std::string& name() const { return name_; }
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  size_t spriteCount() const { return sprites_.size(); }
  std::vector<std::string> SpriteNames() const;

 private:
  // Adds the sprites of one picture and its list; false when unreadable.
  bool AddPage(std::shared_ptr<Texture> texture, std::string_view json);
  // (picture, list) files of the pages beside the atlas, by file name.
  static std::vector<std::pair<std::string, std::string>> PageFiles(std::string_view path);

  std::string name_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, size_t> index_;
};

class Sprites {
 public:
  // A whole PNG as one sprite named after the file; null when missing.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  // Either form used by templates: a plain picture path, or "atlas#name"
  // for a sprite of an atlas.
  static std::shared_ptr<Sprite> LoadRef(std::string_view ref);
  static void ClearCache();
};

}  // namespace bw
