#pragma once
// Attachments made from a template attachment and a sprite: the template's
// placement (bone, position, rotation, scale; for a mesh its geometry)
// with the sprite's picture at the sprite's own size, its pivot on the
// template's anchor point.
//
// With premultiplied alpha the clone draws from a copy of the sprite's
// pixels with the colours multiplied by alpha. One copy is made per sprite
// name and kept in a picture store (by default a process-wide map; the game
// installs its texture cache), so later clones of the same picture reuse it.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/RigData.h"

namespace bw::rig {

class PremultipliedPictures {
 public:
  struct Store {
    // The stored copy under a name, or null.
    std::function<std::shared_ptr<Texture>(const std::string& name)> get;
    std::function<void(std::shared_ptr<Texture> texture, const std::string& name)> put;
  };
  // An empty store (no functions) puts the built-in map back.
  static void SetStore(Store store);
  // The premultiplied copy of the sprite's pixels, made on first use.
  static std::shared_ptr<Texture> Get(const Sprite& sprite);
  // A premultiplied copy of a rectangle of a texture.
  static std::shared_ptr<Texture> MakeCopy(const Texture& texture, SpriteRect rect);
  static void ClearBuiltIn();
  static size_t BuiltInCount();
};

// A region template gives a region attachment; a mesh template (or a linked
// mesh) gives a linked mesh that shares the template's geometry. Null when
// the sprite has no pixels.
std::shared_ptr<Attachment> CloneOntoSprite(const Attachment& tpl, const Sprite& sprite, bool premultiplyAlpha);

}  // namespace bw::rig
