/*
 * Tests the gate before the UI manager is asked for anything; NULL_ skips the test.
 */
#include "dressing/BookRoutes.h"

#include "app/core/Tips.h"
#include "app/ui/UIMgr.h"
#include "data/badges/RedDotItem.h"

namespace BookRoutes {

void Open(const char* screen, UnlockType gate) {
  if (gate != UnlockType::NULL_ && RedDotItem::GateClosed(gate)) {
    Tips::Show("功能未解锁");
    return;
  }
  Core::Managers::UIMgr::g_Ins().ShowAlert(screen);
}

}  // namespace BookRoutes
