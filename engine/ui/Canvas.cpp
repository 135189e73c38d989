/*
 * Walks up the parent chain to tell whether a canvas has another above it and whether canvas
 * groups allow input.
 */
#include "engine/ui/Canvas.h"

namespace bw {

bool Canvas::isRootCanvas() const {
  GameObject* go = gameObject();
  if (!go) return true;
  for (GameObject* p = go->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

bool GroupsAllowInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent()) {
    for (size_t i = 0; i < g->ComponentCount(); ++i) {
      auto* cg = dynamic_cast<CanvasGroup*>(g->ComponentAt(i));
      if (!cg || !cg->enabled()) continue;
      // Tested before ignoreParentGroups, so a group that ignores its parents can still refuse
      // input itself.
      if (!cg->interactable()) return false;
      if (cg->ignoreParentGroups()) return true;
    }
  }
  return true;
}

}  // namespace bw
