#pragma once
// The flower pots of the eight plots with their levels; a pot opens its
// upgrade panel in place of the grid.
#include <vector>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

class FlowerPotNodeScript;
class FlowerPotUpLayer;

class AlertFlowerPotView : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertFlowerPotView";
  static constexpr int kPots = 8;

  bw::GameObject* FlowerNode = nullptr;
  FlowerPotUpLayer* UpLayer = nullptr;
  std::vector<FlowerPotNodeScript*> FlowerPotList;

  void WindowStart() override;
  // Closes only while the upgrade panel is hidden.
  void ClickCloseBtn(bw::PointerEventData* data) override;

 protected:
  void OnDestroy() override;

 private:
  void ShowUpLayer(const Message& m);
  void HideUpLayer(const Message& m);
  void UpdateLevel(const Message& m);
  bool listening_ = false;
};
