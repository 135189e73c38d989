/*
 * Opens a result pop-up by name, fetches its component of the expected type and hands it the plot
 * through init.
 */
#include "garden/SummonResults.h"

#include "app/ui/UIMgr.h"
#include "dressing/AlertCallDressView.h"
#include "dressing/AlertGetEquipLossView.h"
#include "engine/core/Log.h"

namespace SummonResults {

namespace {
// A negative answer from ShowAlert, a missing object and an object without a T all end in one
// logged error and null, on which the callers skip init.
template <class T>
T* Open(const char* name, const SummonPlot& plot) {
  auto& ui = Core::Managers::UIMgr::g_Ins();
  bw::GameObject* go = ui.ShowAlert(name) < 0 ? nullptr : ui.GetAlertComponentByName(name);
  T* screen = go ? go->GetComponent<T>() : nullptr;
  if (!screen) bw::Log::Error("Harvest: ", name, " did not open for plot ", plot.id, "; the flower stays");
  return screen;
}
}  // namespace

void OpenCallDress(const SummonPlot& plot, bool bl) {
  if (auto* view = Open<AlertCallDressView>("AlertCallDressView", plot)) view->init(plot, bl);
}

void OpenLoss(const SummonPlot& plot) {
  if (auto* view = Open<AlertGetEquipLossView>("AlertGetEquipLossView", plot)) view->init(plot);
}

}  // namespace SummonResults
