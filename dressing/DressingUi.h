#pragma once
// Small steps the wardrobe and summon screens repeat on their children.
#include <functional>
#include <string>
#include <string_view>

namespace bw {
class GameObject;
class Image;
class Object;
}  // namespace bw

namespace DressingUi {

// The label of go (a Text on it); nothing when there is none.
void SetText(bw::GameObject* go, const std::string& text);
// The image shows that sprite of the atlas (a named stand-in when the atlas
// lacks it), at the sprite's own size when native.
void SetIcon(bw::Image* image, std::string_view atlas, const std::string& sprite, bool native);
void SetIcon(bw::GameObject* go, std::string_view atlas, const std::string& sprite, bool native);
// Shows or hides go when there is one.
void SetActive(bw::GameObject* go, bool on);
// Runs fn on a click of go's button (owned by owner).
void OnClick(bw::GameObject* go, std::function<void()> fn, const bw::Object* owner);

inline constexpr const char* kClothingAtlas = "Texture/IconUI/ClothingIcon/ClothingIcon";
inline constexpr const char* kItemAtlas = "Texture/IconUI/ItemIcon/ItemIcon";
inline constexpr const char* kMainSceneAtlas = "Texture/MainSceneUI/MainSceneUI";
inline constexpr const char* kBrandAtlas = "Texture/BrandIcon/BrandIcon";
inline constexpr const char* kMakeUpAtlas = "Texture/IconUI/makeUpUI/makeUpUI";

}  // namespace DressingUi
