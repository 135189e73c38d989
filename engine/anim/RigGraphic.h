#pragma once
// A rig on the canvas: a graphic that owns a skeleton and its animation
// state, advances them every frame with the game clock and draws the
// slots in order as textured triangles. The rig's origin sits on the
// object's pivot; one rig unit is `unitScale` canvas units.
//
// Template entry: {"type": "RigGraphic", "rig": "Spine/Player/player",
//   "animation": "daiji", "loop": true, "skin": "body", "unitScale": 2,
//   "timeScale": 1, "color": "#ffffff"}  (all optional but "rig")
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RigAnimation.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace bw {

class RigGraphic : public WithFields<RigGraphic, Graphic> {
 public:
  RigGraphic();

  // Builds a fresh skeleton and animation state (setup pose, no animation).
  bool Initialize(std::string_view rigPath);
  void Initialize(std::shared_ptr<rig::SkeletonData> data);
  bool ready() const { return skeleton_ != nullptr; }

  rig::Skeleton* skeleton() const { return skeleton_.get(); }
  rig::AnimationState* state() const { return state_.get(); }
  const std::shared_ptr<rig::SkeletonData>& data() const { return data_; }

  // Advances the animation by dt seconds and poses the skeleton (what
  // Update does every frame with the clock's game time).
  void Advance(float dt);

  std::string rigPath;
  std::string startAnimation;
  std::string startSkin;
  bool loop = true;
  float unitScale = 1;

  // With raycastTarget on (off by default) a tap anywhere in the object's
  // rectangle hits it, as on an image.
  void Draw(UiPainter& painter, const DrawState& state) const override;

  static auto Fields() {
    return FieldList(Graphic::Fields(), Field("rig", &RigGraphic::rigPath), Field("animation", &RigGraphic::startAnimation),
                     Field("skin", &RigGraphic::startSkin), Field("loop", &RigGraphic::loop),
                     Field("unitScale", &RigGraphic::unitScale), Field("timeScale", &RigGraphic::timeScale_));
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<rig::SkeletonData> data_;
  std::unique_ptr<rig::Skeleton> skeleton_;
  std::unique_ptr<rig::AnimationState> state_;
  float timeScale_ = 1;
  mutable std::vector<float> xy_;
};

// Makes "RigGraphic" known to screen templates.
void RegisterRigComponents();

}  // namespace bw
