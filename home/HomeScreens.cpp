#include "home/HomeScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "home/AlertDailyAttendance.h"
#include "home/WinMainBg.h"

void RegisterHomeScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
  bw::ComponentRegistry::Register<WinMainBg>("WinMainBg");
  bw::ComponentRegistry::Register<AlertDailyAttendance>("AlertDailyAttendance");
}
