#include "app/AppScreens.h"

#include "app/screens/AlertGet.h"
#include "app/screens/AlertYesOrNo.h"
#include "app/screens/TipsTipView.h"
#include "app/ui/EventTriggerListener.h"
#include "app/ui/SpriteAnim.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterAppScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<TipsTipView>("TipsTipView");
  ComponentRegistry::Register<AlertYesOrNo>("AlertYesOrNo");
  ComponentRegistry::Register<AlertGet>("AlertGet");
  ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
  ComponentRegistry::Register<SpriteAnim>("SpriteAnim");
}
