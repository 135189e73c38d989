#pragma once
// The garden hub window of "GrowFlowersScene": sets up every plot and the
// seed bag when it starts, raises the bag for the sow button and for a tap
// on an empty plot, lowers it again, re-tests locked plots after a level
// rise and has the fairy's work settled. The scenery, its lights and
// music, and the challenge tip come with the garden hub.
#include "app/core/Message.h"
#include "app/ui/BaseWin.h"
#include "data/player/StageTyope.h"

class seedNodeScript;

class WinGrowFlower : public Kesto::UI::BaseWin {
 public:
  bw::GameObject* seedNode = nullptr;
  bw::GameObject* downBtnNode = nullptr;
  bw::GameObject* PlantLayer = nullptr;

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;

  // The change button, where the level-up chain places its guide hand.
  bw::GameObject* GetChangeBtn() const;
  bw::GameObject* GetSowBtn() const;
  // The tutorial's plot (the first), its bubble, its flower and stage, and
  // the first seed cell.
  bw::GameObject* GetFlower() const;
  bw::GameObject* SeedPre() const;
  bw::GameObject* FlowerNode() const;
  bw::GameObject* FlowerSpine() const;
  StageTyope GatstageType() const;

  // Raises the seed bag when it is down; lowers it when it is up.
  void SeedNodeTween();
  void HideSeedNodeTween();
  void SowBtnClick();

 protected:
  void OnDestroy() override;

 private:
  void updateFlowerType();
  void showStatePopu(const Message& m);
  void updateFlowerLock(const Message& m);
  void MoveSeedNode(float by);
  seedNodeScript* Bag() const;
  bool registered_ = false;
};
