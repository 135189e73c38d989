/*
 * Registers four HUD components by name. ShopeClick is registered as a named method too, because
 * WinTop's own code wires its other button clicks but not this one.
 */
#include "app/hud/HudScreens.h"

#include "app/hud/AlertLevelView.h"
#include "app/hud/Nodes.h"
#include "app/hud/WinTop.h"
#include "app/hud/NodesVertical.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterHudScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<AlertLevelView>("AlertLevelView");
  ComponentRegistry::Register<WinTop>("WinTop");
  ComponentRegistry::RegisterMethod<WinTop>("WinTop", "ShopeClick", &WinTop::ShopeClick);
  ComponentRegistry::Register<Nodes>("Nodes");
  ComponentRegistry::Register<NodesVertical>("NodesVertical");
}
