/*
 * Looks a sprite up in its atlas, giving null as soon as a step finds nothing.
 */
#include "app/core/Utils.h"
#include "engine/res/Sprite.h"

std::shared_ptr<bw::Sprite> Utils::LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName) {
  if (atlasPath.empty() || spriteName.empty()) return nullptr;
  auto atlas = bw::SpriteAtlas::Load(atlasPath);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}
