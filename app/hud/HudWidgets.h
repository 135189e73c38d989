#pragma once
// The widgets that the progression features place on the HUD's template:
// the level widget and the rookie-task row. The HUD finds them on its
// children by these interfaces, so it knows nothing of their classes.
#include "engine/core/GameObject.h"

class RookieTaskVo;

class HudLevelWidget {
 public:
  virtual ~HudLevelWidget() = default;
  // Binds the widget (called once when the HUD starts).
  virtual void init() = 0;
};

class HudRookieRow {
 public:
  virtual ~HudRookieRow() = default;
  // Fills the row with that task: text with progress, reward, claim or go.
  virtual void init(const RookieTaskVo& task) = 0;
};

// The first component of the object that implements I, or null.
template <class I>
I* FindWidget(const bw::GameObject* go) {
  if (!go) return nullptr;
  for (size_t i = 0, n = go->ComponentCount(); i < n; ++i)
    if (auto* w = dynamic_cast<I*>(go->ComponentAt(i))) return w;
  return nullptr;
}
