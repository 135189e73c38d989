#pragma once
// The garden window's drag-and-drop planting, on the window's root (the
// parent of "PlantLayer"): it owns the copy of a seed cell dragged out of
// the seed bag, moves it with the finger and plants on every empty plot it
// passes over, until the finger is lifted or the stack runs out.
#include <memory>

#include "app/core/Message.h"
#include "data/player/SaveTypes.h"
#include "data/player/UserSeedVo.h"
#include "engine/ui/ComponentRegistry.h"

namespace bw {
class UiTemplate;
}
class FlowerScript;
class seedNodeScript;

class UICanvasScript : public bw::Component, public bw::ITemplateFields {
 public:
  std::shared_ptr<const bw::UiTemplate> seedPrefab;  // the dragged copy's template
  bw::GameObject* SeedNode = nullptr;
  bw::GameObject* pre = nullptr;
  Ref<UserSeedVo> seed;

  void CreatorSeedPrefab(const Message& message);
  void MoveSeedPrefab(const Message& message);
  void RemoveSeedPrefab(const Message& message);
  void UpdateSeedCount(const Message& message);

  // The empty plot under the canvas point (x, y), or null: the first plot
  // of "PlantLayer" whose box holds the point decides.
  FlowerScript* GetFlowerPos(float x, float y) const;
  void UpdataFlowerType(FlowerScript* flower);

  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void DropCopy();
  bool registered_ = false;
};
