#pragma once
// The main-scene hub window. For now it shows the home room, tells the HUD
// that the hub is open and plays the home music; the character and the
// wardrobe list come with the dresser.
#include "app/core/Message.h"
#include "app/ui/BaseWin.h"

class WinMainBg : public Kesto::UI::BaseWin {
 public:
  void WindowStart() override;
  void OnUpdateMainSpine(const Message& msg);
  void OnOutfitReplaceClothes(const Message& msg);

 protected:
  void OnDestroy() override;
};
