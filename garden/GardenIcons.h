#pragma once
// Puts a sprite of an atlas on an image of a garden pop-up: shown at its
// native size when the atlas has it; an image whose sprite is missing is
// left clear rather than drawn as a white box.
#include <string_view>

namespace bw {
class Image;
}

namespace GardenIcons {

// True when the sprite was found and put on the image.
bool Show(bw::Image* image, std::string_view atlas, std::string_view sprite, bool nativeSize = true);

}  // namespace GardenIcons
