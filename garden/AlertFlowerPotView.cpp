/*
 * Switches between a grid of flower pots and one upgrade panel, driven by messages instead of
 * direct calls. Showing the panel hides the grid and hiding it brings the grid back, so the two
 * swap places. A level message redraws a single pot. Pot numbers in messages start at 1, while the
 * list and the template's node names start at 0. The listeners added at the start are removed on
 * destruction, guarded by a flag.
 */
#include "garden/AlertFlowerPotView.h"

#include <string>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/ui/ScreenParts.h"
#include "garden/FlowerPotNodeScript.h"
#include "garden/FlowerPotUpLayer.h"

using ScreenParts::SetActive;

namespace {
// Returns the object's component and adds it when the template lacks it; null only comes from a
// null object or a failed add.
template <class T>
T* ComponentOf(bw::GameObject* go) {
  if (!go) return nullptr;
  auto* c = go->GetComponent<T>();
  return c ? c : go->AddComponent<T>();
}
}  // namespace

void AlertFlowerPotView::WindowStart() {
  auto& bus = MessageCenter::Instance();
  bus.RigisterListener(MessageName::SHOW_FLOWER_POT_UP_LAYER, {this, &AlertFlowerPotView::ShowUpLayer});
  bus.RigisterListener(MessageName::HIDE_FLOWER_POT_UP_LAYER, {this, &AlertFlowerPotView::HideUpLayer});
  bus.RigisterListener(MessageName::UPDATE_FLOWER_POT_LEVEL, {this, &AlertFlowerPotView::UpdateLevel});
  listening_ = true;
  bw::GameObject* ui = gameObject();
  UpLayer = ComponentOf<FlowerPotUpLayer>(ui->Find("UpLayer"));
  FlowerNode = ui->Find("viewLayer/FlowerNode");
  for (int i = 0; i < kPots; ++i) {
    auto* node = ComponentOf<FlowerPotNodeScript>(FlowerNode ? FlowerNode->Find("FlowerPotNode_" + std::to_string(i))
                                                             : nullptr);
    // Node FlowerPotNode_0 becomes pot 1 and FlowerPotNode_7 pot 8.
    if (node) node->Init(i + 1);
    // A missing node is stored as null too, so that entry index - 1 remains the right pot for the
    // later ones.
    FlowerPotList.push_back(node);
  }
  if (UpLayer) SetActive(UpLayer->gameObject(), false);
}

void AlertFlowerPotView::ShowUpLayer(const Message& m) {
  // Without a panel the grid has to stay, or the view would be left empty.
  if (!UpLayer) return;
  SetActive(UpLayer->gameObject(), true);
  UpLayer->Init(m.BodyOr<int>(0));
  SetActive(FlowerNode, false);
}

void AlertFlowerPotView::HideUpLayer(const Message&) {
  if (UpLayer) SetActive(UpLayer->gameObject(), false);
  SetActive(FlowerNode, true);
}

void AlertFlowerPotView::UpdateLevel(const Message& m) {
  // A message without a number gives 0, which the range check rejects. Pot 8 maps to entry 7.
  const int index = m.BodyOr<int>(0);
  if (index >= 1 && index <= static_cast<int>(FlowerPotList.size()) && FlowerPotList[index - 1])
    FlowerPotList[index - 1]->Init(index);
}

void AlertFlowerPotView::ClickCloseBtn(bw::PointerEventData* data) {
  // The close control does nothing while the panel is up; HIDE_FLOWER_POT_UP_LAYER has to put the
  // grid back first.
  if (UpLayer && UpLayer->gameObject()->activeSelf()) return;
  BaseAlert::ClickCloseBtn(data);
}

void AlertFlowerPotView::OnDestroy() {
  // A screen destroyed before WindowStart ran has nothing registered to remove.
  if (listening_) {
    auto& bus = MessageCenter::Instance();
    bus.RemoveListener(MessageName::SHOW_FLOWER_POT_UP_LAYER, {this, &AlertFlowerPotView::ShowUpLayer});
    bus.RemoveListener(MessageName::HIDE_FLOWER_POT_UP_LAYER, {this, &AlertFlowerPotView::HideUpLayer});
    bus.RemoveListener(MessageName::UPDATE_FLOWER_POT_LEVEL, {this, &AlertFlowerPotView::UpdateLevel});
  }
  FlowerPotList.clear();
  BaseAlert::OnDestroy();
}
