/*
 * Ties six gate screen classes to names in the component registry. Each name equals its class
 * name, and the five pop-up names are the strings that WinLoading::Decide passes to ShowAlert.
 */
#include "app/gate/GateScreens.h"

#include "app/gate/AlertInputName.h"
#include "app/gate/AlertLoginTip.h"
#include "app/gate/AlertOpenAnimView.h"
#include "app/gate/AlertProtocol.h"
#include "app/gate/AlertVerified.h"
#include "app/gate/WinLoading.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterGateScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<WinLoading>("WinLoading");
  ComponentRegistry::Register<AlertVerified>("AlertVerified");
  ComponentRegistry::Register<AlertLoginTip>("AlertLoginTip");
  ComponentRegistry::Register<AlertProtocol>("AlertProtocol");
  ComponentRegistry::Register<AlertOpenAnimView>("AlertOpenAnimView");
  ComponentRegistry::Register<AlertInputName>("AlertInputName");
}
