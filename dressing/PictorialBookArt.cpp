/*
 * Puts a single picture, loaded by path, into an object's image; a null object or one without an
 * image is passed over.
 */
#include "dressing/PictorialBookArt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace PictorialBookArt {

void SetPicture(bw::GameObject* go, const std::string& path, bool native) {
  auto* image = go ? go->GetComponent<bw::Image>() : nullptr;
  if (!image) return;
  auto found = bw::Sprites::Load(path);
  image->SetSprite(found);
  if (!found) {
    const size_t slash = path.rfind('/');
    // "Texture/BrandIcon/abc" gives the name "abc"; a path without a slash is used whole.
    image->SetMissingSprite(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  if (native && found) image->SetNativeSize();
}

}  // namespace PictorialBookArt
