#pragma once
// Where the pictorial book's pictures come from.
#include <string>

namespace PictorialBookArt {

// Quality and rank badges ("C" to "L"), collection badges ("zise",
// "huise") and the suit page's part pictures.
inline constexpr const char* kBookAtlas = "Texture/PictorialBook/PictorialBook";
// A suit's icon: this folder and the suit's IconRes.
inline constexpr const char* kSuitIconFolder = "Texture/IconUI/SuitIcon/";
// A brand's picture: this folder and the brand's PicRes.
inline constexpr const char* kBrandIconFolder = "Texture/BrandIcon/";
// A mature flower, by the SlotPic5 of its growth pictures.
inline constexpr const char* kFlowerAtlas = "Texture/IconUI/FlowerGrowUI/FlowerGrowUI";

}  // namespace PictorialBookArt

namespace bw {
class GameObject;
}

namespace PictorialBookArt {

// The image shows the single picture at that resource path (a named
// stand-in when there is none), at its own size when native.
void SetPicture(bw::GameObject* go, const std::string& path, bool native);

}  // namespace PictorialBookArt
