#pragma once
// The handbook page of one flower (its seed id is the parameter): name,
// how many were grown, the handbook text, three stage pictures fading in
// one after the other, its seasons and its family; the get button leads to
// where the seed is sold.
#include <memory>
#include <vector>

#include "app/ui/BaseAlert.h"
#include "engine/anim/Tween.h"

class PicIconVo;
class SeedVo;
namespace bw {
class Image;
class Text;
}  // namespace bw

class AlertFlowerPictorial : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertFlowerPictorial";
  static constexpr int kChristmasSeed = 701;

  std::shared_ptr<SeedVo> seedVo;
  bw::Text* nameText = nullptr;
  bw::Text* numText = nullptr;
  bw::Text* getText = nullptr;
  bw::GameObject* BtnGet = nullptr;
  bw::Image* keshu_img = nullptr;
  std::vector<bw::Image*> iconList;
  std::vector<bw::GameObject*> seasonList;
  bw::Tween tweenAlpha;

  // The flower's picture record: the one under the seed's id, else the one
  // under its picture id.
  static std::shared_ptr<PicIconVo> Pictures(const SeedVo& seed);

  void WindowStart() override;
  void GetClick();

 protected:
  void OnDestroy() override;

 private:
  void FadeIn(size_t i);
};
