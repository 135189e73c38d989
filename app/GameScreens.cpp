/*
 * Binds five template names to component classes through bw::ComponentRegistry; the string is the
 * key templates use, so it must stay the same even if the class is renamed.
 */
#include "app/GameScreens.h"

#include "app/AlertGet.h"
#include "app/AlertYesOrNo.h"
#include "app/EventTriggerListener.h"
#include "app/SpriteAnim.h"
#include "app/TipsTipView.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterGameScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<TipsTipView>("TipsTipView");
  ComponentRegistry::Register<AlertYesOrNo>("AlertYesOrNo");
  ComponentRegistry::Register<AlertGet>("AlertGet");
  ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
  ComponentRegistry::Register<SpriteAnim>("SpriteAnim");
}
