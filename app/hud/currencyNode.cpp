/*
 * Shows two balances and turns a tap on either into a question whose answer can lead to the shop.
 * Awake finds the texts and joins the message bus, so later money messages redraw both through
 * Refresh until OnDestroy leaves it. An already open shop is reached through one hook shared by
 * all widgets.
 */
#include "app/hud/currencyNode.h"

#include <string>

#include "app/core/MessageCenter.h"
#include "app/ui/BaseWin.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Singletons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
// The hook stays empty until one is installed; the reset registered on first use empties it again,
// so no old callable outlives a reset.
std::function<void(int)>& ShowCurrency() {
  static std::function<void(int)> hook;
  static bool registered = [] {
    bw::Resets::Register([] { hook = nullptr; });
    return true;
  }();
  (void)registered;
  return hook;
}
}  // namespace

void currencyNode::SetShowCurrencyHook(std::function<void(int tab)> hook) { ShowCurrency() = std::move(hook); }

void currencyNode::Awake() {
  MessageCenter::Instance().RigisterListener(MessageName::UPDATE_LEVEL_MONEY, {this, &currencyNode::OnMoney});
  bw::GameObject* go = gameObject();
  // A missing child leaves its pointer null, and Refresh skips it.
  if (bw::GameObject* t = go->Find("CoinsNode/CoinsText")) CoinsText = t->GetComponent<bw::Text>();
  if (bw::GameObject* t = go->Find("DiamondsNode/moneyText")) moneyText = t->GetComponent<bw::Text>();
  for (const char* node : {"CoinsNode", "DiamondsNode"})
    if (bw::GameObject* n = go->Find(node))
      if (auto* b = n->GetComponent<bw::Button>()) b->onClick.AddListener(this, &currencyNode::OnClick);
}

void currencyNode::Start() { Refresh(); }

void currencyNode::OnDestroy() {
  MessageCenter::Instance().RemoveListener(MessageName::UPDATE_LEVEL_MONEY, {this, &currencyNode::OnMoney});
}

void currencyNode::Refresh() {
  if (moneyText) moneyText->SetText(std::to_string(PlayerDataUtil::Diamont()));
  if (CoinsText) CoinsText->SetText(std::to_string(PlayerDataUtil::Coins()));
}

void currencyNode::OnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertYesOrNo", "是要前往商店？", AlertCallBack(this, &currencyNode::OnShopAnswer));
}

void currencyNode::OnShopAnswer(const std::optional<std::string>& answer) {
  // No answer counts as "", so it stops here like anything but "1".
  if (answer.value_or("") != "1") return;
  auto& ui = Core::Managers::UIMgr::g_Ins();
  if (ui.IsExitsAlert("AlertShopView")) {
    // Without an installed hook, an open shop stays as it is.
    if (ShowCurrency()) ShowCurrency()(2);
  } else {
    ui.ShowAlert("AlertShopView", "currency");
  }
}
