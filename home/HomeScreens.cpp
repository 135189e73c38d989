/*
 * Binds each home and shop screen class to the text name it is created by, so a screen has to be
 * registered before anything asks for it.
 */
#include "home/HomeScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "home/AlertDailyAttendance.h"
#include "home/WinMainBg.h"
#include "home/shop/AlertActivityChrismas.h"
#include "home/shop/AlertShopView.h"
#include "home/shop/WinBlindBoxView.h"

void RegisterHomeScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
  using bw::ComponentRegistry;
  ComponentRegistry::Register<WinMainBg>("WinMainBg");
  ComponentRegistry::Register<AlertDailyAttendance>("AlertDailyAttendance");
  // ShopBtnClick in the seed bag asks for this exact text.
  ComponentRegistry::Register<AlertShopView>("AlertShopView");
  ComponentRegistry::Register<WinBlindBoxView>("WinBlindBoxView");
  ComponentRegistry::Register<AlertActivityChrismas>("AlertActivityChrismas");
}
