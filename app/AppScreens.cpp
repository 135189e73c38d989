/*
 * Connects template names to component types, then installs the toast callback and passes on to
 * the HUD, scene and gate registrations. GameEnter::Awake calls it before the window manager's
 * layer roots exist; that works because the toast lambda fetches UIMgr when it runs, not when it
 * is installed.
 */
#include "app/AppScreens.h"

#include "app/core/Tips.h"
#include "app/hud/HudScreens.h"
#include "app/gate/GateScreens.h"
#include "app/hud/currencyNode.h"
#include "app/scene/SceneScreens.h"
#include "app/screens/AdScreens.h"
#include "app/screens/AlertGet.h"
#include "app/screens/AlertShopYesOrNo.h"
#include "app/screens/AlertYesOrNo.h"
#include "app/screens/TipsTipView.h"
#include "app/ui/EventTriggerListener.h"
#include "app/ui/SpriteAnim.h"
#include "app/ui/UIMgr.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterAppScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<TipsTipView>("TipsTipView");
  ComponentRegistry::Register<AlertYesOrNo>("AlertYesOrNo");
  ComponentRegistry::Register<AlertGet>("AlertGet");
  ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
  // SpriteAnim also gets a reader that copies template fields into the component; the dynamic_cast
  // leaves a component of another type untouched.
  ComponentRegistry::Register<SpriteAnim>("SpriteAnim", [](bw::Component* c, const bw::TemplateFields& f) {
    if (auto* a = dynamic_cast<SpriteAnim*>(c)) bw::ReadWidgetFields(*a, f);
  });
  ComponentRegistry::Register<AlertShopYesOrNo>("AlertShopYesOrNo");
  ComponentRegistry::Register<currencyNode>("currencyNode");
  InstallAdScreens();
  // Code below the window manager shows its toasts through this.
  Tips::Install([](const std::string& text) { Core::Managers::UIMgr::g_Ins().ShowTips("TipsTipView", text); });
  RegisterHudScreens();
  RegisterSceneScreens();
  RegisterGateScreens();
}
