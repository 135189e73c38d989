#pragma once
// The garden hub window of "GrowFlowersScene". For now it shows the garden
// and tells the HUD and the pop-up scheduler that the garden is open; the
// plots, the seed bar and their buttons come with the garden.
#include "app/ui/BaseWin.h"

class WinGrowFlower : public Kesto::UI::BaseWin {
 public:
  void WindowStart() override;
  // The change button, where the level-up chain places its guide hand.
  bw::GameObject* GetChangeBtn() const;
  // Lowers the seed bar when it is raised; otherwise nothing.
  void HideSeedNodeTween();

  bool m_SeedNodeUp = false;
};
