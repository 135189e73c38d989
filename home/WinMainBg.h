#pragma once
// The main-scene hub window: the home room with the home character
// ("Player": the dresser SpineChage and the rig PlayerScript on a rig
// graphic). It tells the HUD that the hub is open, plays the home music and
// dresses the character when it opens, rebuilds the character on
// "UpdateMainSpine" (another screen changed the look) and re-dresses it on
// "OutfitReplaceClothes" (a saved outfit replaced the worn list). The
// wardrobe list comes with the wardrobe.
#include "app/core/Message.h"
#include "app/ui/BaseWin.h"

class SpineChage;
class PlayerScript;

class WinMainBg : public Kesto::UI::BaseWin {
 public:
  SpineChage* spineChage = nullptr;
  PlayerScript* playerScript = nullptr;

  void WindowStart() override;
  void OnUpdateMainSpine(const Message& msg);
  void OnOutfitReplaceClothes(const Message& msg);

 protected:
  void OnDestroy() override;
};
