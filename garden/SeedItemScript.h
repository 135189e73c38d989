#pragma once
// One cell of the seed bag (or the copy dragged over the plots): a seed
// stack's packet, icon, name and count. Pressing it lifts it; dragging it
// starts and moves the dragged copy ("CreaterSeed", "MoveSeed"); releasing
// the finger ends the drag ("RemoveSeed").
#include "data/player/SaveTypes.h"
#include "data/player/UserSeedVo.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace bw {
class Image;
class Text;
}  // namespace bw

class SeedItemScript : public bw::Component, public bw::ITemplateFields {
 public:
  bw::Text* nameTxt = nullptr;
  bw::Text* countTxt = nullptr;
  bw::Image* flowerIocn = nullptr;

  const Ref<UserSeedVo>& seedData() const { return _seedData; }

  // Shows the stack; with bl (the dragged copy) the cell first gets a
  // canvas of its own that sorts it above the plots (order 3).
  void Init(const Ref<UserSeedVo>& vo, bool bl);
  void HideNameAndCount();

  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  void Start() override;

 private:
  void OnPress(bw::GameObject* go, bw::PointerEventData* e);
  void OnRelease(bw::GameObject* go, bw::PointerEventData* e);
  void OnBeginDrag(bw::GameObject* go, bw::PointerEventData* e);
  void OnDrag(bw::GameObject* go, bw::PointerEventData* e);
  void OnEndDrag(bw::GameObject* go, bw::PointerEventData* e);
  void Scale(float s);

  Ref<UserSeedVo> _seedData;
};
