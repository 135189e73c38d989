/*
 * Subscribes to six garden messages while enabled and passes them on to the plots among this
 * object's children. Reward, watering and reset messages carry a plot id and reach one plot
 * through Find; a selection reaches all counted plots; resume and timer messages update them all.
 * A message whose body is not a string, where an id is needed, is dropped.
 */
#include "garden/PalyerLayerScript.h"

#include <algorithm>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "garden/FlowerScript.h"

namespace {
struct Route {
  const char* name;
  void (PalyerLayerScript::*handler)(const Message&);
};
}  // namespace

// One list serves both OnEnable and OnDisable, so a route added here is subscribed and removed
// alike. Leaving a route out of the removal would keep a listener pointing at a disabled or
// destroyed component.
#define BW_ROUTES(X)                                                      \
  X(MessageName::On_Application_Pause, &PalyerLayerScript::OnResume)      \
  X(MessageName::OPEN_TIMER, &PalyerLayerScript::OnOpenTimer)             \
  X(MessageName::SELECT_FLOWER, &PalyerLayerScript::OnSelectFlower)       \
  X(MessageName::GET_REWARD_COINS, &PalyerLayerScript::OnGetRewardCoins)  \
  X(MessageName::FLOWER_WATERING, &PalyerLayerScript::OnFlowerWatering)   \
  X(MessageName::RESET_FLOWER, &PalyerLayerScript::OnResetFlower)

void PalyerLayerScript::OnEnable() {
  MessageCenter& bus = MessageCenter::Instance();
#define BW_ADD(name, method) bus.RigisterListener(name, {this, method});
  BW_ROUTES(BW_ADD)
#undef BW_ADD
}

void PalyerLayerScript::OnDisable() {
  MessageCenter& bus = MessageCenter::Instance();
#define BW_REMOVE(name, method) bus.RemoveListener(name, {this, method});
  BW_ROUTES(BW_REMOVE)
#undef BW_REMOVE
}
#undef BW_ROUTES

size_t PalyerLayerScript::PlotCount() const {
  // Children beyond the number of land keys are not treated as plots, and missing children are not
  // indexed: 8 children and 6 keys give 6, while 4 children and 6 keys give 4.
  return std::min(gameObject()->ChildCount(), Utils::LandKeys().size());
}

FlowerScript* PalyerLayerScript::Find(const std::string& plotId) const {
  const size_t n = PlotCount();
  // A child without a FlowerScript still takes up an index, so it counts towards the limit but is
  // passed over.
  for (size_t i = 0; i < n; ++i)
    if (auto* plot = gameObject()->Child(i)->GetComponent<FlowerScript>(); plot && plot->id == plotId) return plot;
  return nullptr;
}

void PalyerLayerScript::ResyncAll() {
  // Must stay in scope until the loop ends, since the batch covers the saves made while it lives.
  PlayerDataUtil::SaveBatch batch;  // one save for the whole garden
  const size_t n = PlotCount();
  for (size_t i = 0; i < n; ++i)
    if (auto* plot = gameObject()->Child(i)->GetComponent<FlowerScript>()) plot->UpdateTimer();
}

void PalyerLayerScript::OnResume(const Message&) { ResyncAll(); }
void PalyerLayerScript::OnOpenTimer(const Message&) { ResyncAll(); }

void PalyerLayerScript::OnSelectFlower(const Message& m) {
  const std::string* plotId = m.BodyAs<std::string>();
  if (!plotId) return;
  const size_t n = PlotCount();
  for (size_t i = 0; i < n; ++i) {
    auto* plot = gameObject()->Child(i)->GetComponent<FlowerScript>();
    if (!plot) continue;
    // The other plots are told as well, so a previous selection is cleared in the same pass. An id
    // that matches no plot therefore deselects them all.
    if (plot->id == *plotId)
      plot->ShowSelect(*plotId);
    else
      plot->HeidSelect(*plotId);
  }
}

void PalyerLayerScript::OnGetRewardCoins(const Message& m) {
  if (const std::string* plotId = m.BodyAs<std::string>())
    if (FlowerScript* plot = Find(*plotId)) plot->FlowerTypeUpdate();
}

void PalyerLayerScript::OnFlowerWatering(const Message& m) {
  if (const std::string* plotId = m.BodyAs<std::string>())
    if (FlowerScript* plot = Find(*plotId)) plot->FlowerTypeUpdate();
}

void PalyerLayerScript::OnResetFlower(const Message& m) {
  // The plot receives the id along with the call, although Find has already matched it.
  if (const std::string* plotId = m.BodyAs<std::string>())
    if (FlowerScript* plot = Find(*plotId)) plot->ResetFlowerType(*plotId);
}
