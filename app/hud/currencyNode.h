#pragma once
// The coins-and-diamonds widget that screen templates embed: children
// "CoinsNode" (text "CoinsText") and "DiamondsNode" (text "moneyText"),
// both buttons. It shows the balances on its first frame and on every
// "UpdateLevelMoney"; a tap asks whether to go to the shop.
#include <functional>
#include <optional>
#include <string>

#include "app/core/Message.h"
#include "engine/core/GameObject.h"

namespace bw {
class Text;
}

class currencyNode : public bw::Component {
 public:
  bw::Text* CoinsText = nullptr;
  bw::Text* moneyText = nullptr;

  void Refresh();
  // Switches an open shop to its currency tab (installed by the shop).
  static void SetShowCurrencyHook(std::function<void(int tab)> hook);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMoney(const Message&) { Refresh(); }
  void OnClick();
  void OnShopAnswer(const std::optional<std::string>& answer);
};
