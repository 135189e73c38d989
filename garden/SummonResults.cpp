#include "garden/SummonResults.h"

#include "app/ui/UIMgr.h"
#include "engine/core/Log.h"

namespace SummonResults {

namespace {
void Open(const char* name, const SummonPlot& plot) {
  if (Core::Managers::UIMgr::g_Ins().ShowAlert(name) < 0)
    bw::Log::Error("Harvest: ", name, " did not open for plot ", plot.id, "; the flower stays");
}
}  // namespace

void OpenCallDress(const SummonPlot& plot, bool) { Open("AlertCallDressView", plot); }

void OpenLoss(const SummonPlot& plot) { Open("AlertGetEquipLossView", plot); }

}  // namespace SummonResults
