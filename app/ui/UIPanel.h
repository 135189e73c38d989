#pragma once
// One open screen: its instance (named like the screen) and whether it was
// opened as an exclusive pop-up.
#include "engine/core/GameObject.h"

class UIPanel {
 public:
  bw::Weak<bw::GameObject> instance;
  bool isExcTag = false;

  bw::GameObject* Get() const { return instance.Get(); }
};
