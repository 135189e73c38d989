/*
 * Small UI steps that do nothing when the object or its component is absent, so screens can pass
 * lookup results on unchecked.
 */
#include "dressing/DressingUi.h"

#include "app/core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DressingUi {

void SetText(bw::GameObject* go, const std::string& text) {
  if (auto* t = go ? go->GetComponent<bw::Text>() : nullptr) t->SetText(text);
}

void SetIcon(bw::Image* image, std::string_view atlas, const std::string& sprite, bool native) {
  if (!image) return;
  auto found = Utils::LoadAtlasSprite(atlas, sprite);
  image->SetSprite(found);
  if (!found && !sprite.empty()) image->SetMissingSprite(sprite);
  if (native && found) image->SetNativeSize();
}

void SetIcon(bw::GameObject* go, std::string_view atlas, const std::string& sprite, bool native) {
  SetIcon(go ? go->GetComponent<bw::Image>() : nullptr, atlas, sprite, native);
}

void SetActive(bw::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void OnClick(bw::GameObject* go, std::function<void()> fn, const bw::Object* owner) {
  // A second call adds another listener; it does not replace the first.
  if (auto* b = go ? go->GetComponent<bw::Button>() : nullptr) b->onClick.AddListener(std::move(fn), owner);
}

}  // namespace DressingUi
