/*
 * Picks a background index at each window start and puts the matching sprite on the "bg" child's
 * image.
 */
#include "app/scene/WinWait.h"

#include "app/core/Utils.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Image.h"

void WinWait::WindowStart() {
  m_BgIndex = Utils::RandomNum(0, 4, 0);
  bw::GameObject* bg = gameObject()->Find("bg");
  bw::Image* image = bg ? bg->GetComponent<bw::Image>() : nullptr;
  if (!image) return;
  std::string path = "Texture/BG/loading_bg_" + std::to_string(m_BgIndex);
  // A failed load hands over the path instead.
  if (auto sprite = bw::Sprites::Load(path))
    image->SetSprite(sprite);
  else
    image->SetMissingSprite(path);
}
