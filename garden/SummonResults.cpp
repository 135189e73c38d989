#include "garden/SummonResults.h"

#include "app/ui/UIMgr.h"

namespace SummonResults {

void OpenCallDress(const SummonPlot& plot, bool bl) {
  (void)plot;
  (void)bl;
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertCallDressView");
}

void OpenLoss(const SummonPlot& plot) {
  (void)plot;
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertGetEquipLossView");
}

}  // namespace SummonResults
