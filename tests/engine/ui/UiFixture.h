#pragma once
// A world with the UI roots and small helpers to build panels by code.
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCanvas.h"
#include "support/TestWorld.h"

class UiFixture : public TestWorld {
 protected:
  void SetUp() override { roots = bw::UiCanvas::Create(world()); }

  // A panel with an image at canvas rectangle (x, y, w, h) (bottom-left
  // origin), under `parent` (the window root when null).
  bw::GameObject* Panel(const std::string& name, bw::Rect r, bw::GameObject* parent = nullptr) {
    bw::GameObject* go = world().CreateObject(name, parent ? parent : roots.windows);
    auto* rt = go->AddComponent<bw::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    // Children are placed relative to their parent's bottom-left corner.
    bw::Vec2 origin{0, 0};
    if (parent)
      if (auto* prt = bw::RectTransform::Of(parent)) origin = prt->CanvasRectOf().min();
    rt->SetAnchoredPosition({r.x - origin.x, r.y - origin.y});
    go->AddComponent<bw::Image>();
    return go;
  }

  void Tap(bw::Vec2 p) {
    roots.events->PointerDown(p);
    Frame();
    roots.events->PointerUp(p);
    Frame();
  }

  bw::UiRoots roots;
};
