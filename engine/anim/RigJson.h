#pragma once
// Reading rigs from our JSON format (docs/RIG.md).
//
//   auto data = bw::rig::RigAssets::Load("Spine/Player/player");
//        -> assets/Spine/Player/player.json, pictures from the atlas it names
//
// Loaded rigs are cached by path and shared: every skeleton built from one
// path shares (and sees changes to) the same SkeletonData.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/RigData.h"

namespace bw::rig {

class RigJson {
 public:
  // Null with the reason in *error for malformed input; a missing picture
  // is not an error (its attachment draws nothing).
  // `atlas`, when given, is used instead of the atlas the rig names.
  static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string name, std::string* error = nullptr,
                                             std::shared_ptr<SpriteAtlas> atlas = nullptr);
};

class RigAssets {
 public:
  // Null (and a log line) when missing or malformed.
  static std::shared_ptr<SkeletonData> Load(std::string_view path);
  static void ClearCache();
};

}  // namespace bw::rig
