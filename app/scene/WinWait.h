#pragma once
// The wait screen shown while a scene loads: one of four backgrounds
// "Texture/BG/loading_bg_0" to "_3", drawn at random.
#include "app/ui/BaseWin.h"

class WinWait : public Kesto::UI::BaseWin {
 public:
  void WindowStart() override;
  // The background drawn at the last start, 0 to 3.
  int m_BgIndex = -1;
};
