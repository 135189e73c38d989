/*
 * Loads a sprite from an atlas and uses the image's alpha to hide a miss, logging a warning; a
 * null image is ignored without one.
 */
#include "garden/GardenIcons.h"

#include "app/core/Utils.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace GardenIcons {

bool Show(bw::Image* image, std::string_view atlas, std::string_view sprite, bool nativeSize) {
  if (!image) return false;
  auto s = Utils::LoadAtlasSprite(atlas, sprite);
  if (!s) {
    bw::Log::Warn("No sprite \"", sprite, "\" in ", atlas);
    image->SetAlpha(0);
    return false;
  }
  image->SetSprite(std::move(s));
  // An earlier miss may have left this image at alpha 0.
  image->SetAlpha(1);
  if (nativeSize) image->SetNativeSize();
  return true;
}

}  // namespace GardenIcons
