#pragma once
// Plays a frame-by-frame animation from a list of sprites on the Image of
// its object. The rate is framerate times a curve over the progress (a
// constant 1 unless changed); a negative framerate steps backwards.
// Templates set "frames" (a list of sprite references), "framerate",
// "ignoreTimeScale" and "loop".
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/res/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/WidgetFields.h"

namespace bw {
class Image;
}

class SpriteAnim : public bw::WithFields<SpriteAnim, bw::Component> {
 public:
  // A value curve of keys with flat tangents.
  struct Curve {
    struct Key {
      float time, value;
    };
    std::vector<Key> keys{{0, 1}, {1, 1}};
    float Evaluate(float t) const;
  };

  std::vector<std::shared_ptr<bw::Sprite>> frames;
  float framerate = 20;
  bool ignoreTimeScale = true;
  bool loop = true;
  Curve curve;
  // Run each time the sequence runs past its end; AddListener(this,
  // &Foo::OnDone) and RemoveListener with the same pair.
  bw::UiEvent<> FinishEvent;
  bw::Image* image = nullptr;
  int currentFrameIndex = 0;
  double timer = 0;
  float currentFramerate = 20;

  void Play() { SetEnabled(true); }
  void Pause() { SetEnabled(false); }
  void Stop() {
    SetEnabled(false);
    Reset();
  }
  void Reset() { currentFrameIndex = framerate < 0 ? static_cast<int>(frames.size()) - 1 : 0; }

  static auto Fields() {
    return bw::FieldList(bw::Field("frames", &SpriteAnim::frames), bw::Field("framerate", &SpriteAnim::framerate),
                         bw::Field("ignoreTimeScale", &SpriteAnim::ignoreTimeScale), bw::Field("loop", &SpriteAnim::loop),
                         bw::Kept(&SpriteAnim::curve), bw::Kept(&SpriteAnim::currentFramerate));
  }
  // The stepping direction follows the rate a template gives.
  void FieldsRead(const bw::TemplateFields&) {
    currentFramerate = framerate;
    Reset();
  }

 protected:
  void Start() override;
  void Update() override;
};
