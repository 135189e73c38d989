/*
 * Finds or builds the UI root objects, and opens screens by name on them while no other locator is
 * installed. The roots are not cached: they are looked up in the world at each call. ScreenLocator
 * falls back to a locator that searches the layers, and its Open creates missing roots before it
 * instantiates a screen.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"

namespace bw {
namespace {
GameObject* Stretched(World& world, const char* name, GameObject* parent) {
  GameObject* go = world.CreateObject(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  return go;
}

// Works on World::Current() at each call; without a world no screen is found or opened.
class LayerRootLocator : public IScreenLocator {
 public:
  GameObject* ScreenRoot(const std::string& name) const override {
    World* w = World::Current();
    if (!w) return nullptr;
    UiRoots r = UiCanvas::Find(*w);
    // Topmost layer first, so a toast wins over a window of the same name.
    GameObject* layers[3] = {r.tips, r.alerts, r.windows};
    for (GameObject* layer : layers) {
      if (!layer) continue;
      for (size_t i = layer->ChildCount(); i-- > 0;) {
        GameObject* c = layer->Child(i);
        if (c && c->Alive() && c->name() == name) return c;
      }
    }
    return nullptr;
  }
  bool IsOpen(const std::string& name) const override {
    GameObject* g = ScreenRoot(name);
    return g && g->activeInHierarchy();
  }
  bool Open(const std::string& name) override {
    World* w = World::Current();
    if (!w) return false;
    // Only an active match ends here; for an inactive one a new instance is built.
    if (IsOpen(name)) return true;
    auto tpl = UiTemplate::Load("Prefab/UI/" + name);
    if (!tpl) return false;
    UiRoots r = UiCanvas::Create(*w);
    GameObject* go = tpl->Instantiate(*w, r.windows);
    if (!go) return false;
    // ScreenRoot compares object names, and the template's root may be named differently from its
    // path.
    go->SetName(name);
    return true;
  }
};

IScreenLocator* g_locator = nullptr;
}  // namespace

UiRoots UiCanvas::Find(const World& world) {
  UiRoots r;
  r.root = world.Find(kRootName);
  if (r.root) {
    r.windows = r.root->Find(kLayerNames[0]);
    r.alerts = r.root->Find(kLayerNames[1]);
    r.tips = r.root->Find(kLayerNames[2]);
  }
  if (GameObject* es = world.Find("EventSystem")) r.events = es->GetComponent<EventSystem>();
  return r;
}

UiRoots UiCanvas::Create(World& world) {
  // Starts from what Find returns and creates just the members that are null.
  UiRoots r = Find(world);
  if (!r.root) {
    r.root = Stretched(world, kRootName, nullptr);
    r.root->AddComponent<Canvas>();
    r.root->AddComponent<GraphicRaycaster>();
    world.DontDestroyOnLoad(r.root);
  }
  if (!r.windows) r.windows = Stretched(world, kLayerNames[0], r.root);
  if (!r.alerts) r.alerts = Stretched(world, kLayerNames[1], r.root);
  if (!r.tips) r.tips = Stretched(world, kLayerNames[2], r.root);
  if (!r.events) {
    GameObject* es = world.CreateObject("EventSystem");
    world.DontDestroyOnLoad(es);
    r.events = es->AddComponent<EventSystem>();
  }
  return r;
}

IScreenLocator& ScreenLocator::Get() {
  static LayerRootLocator fallback;
  return g_locator ? *g_locator : fallback;
}

void ScreenLocator::Set(IScreenLocator* locator) { g_locator = locator; }

}  // namespace bw
