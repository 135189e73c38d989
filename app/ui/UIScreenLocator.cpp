/*
 * Answers the script runner's questions from the shared UIMgr, asked afresh on every call, so no
 * list of open screens is kept here. The only state is the map of pop-up answers: Open clears a
 * name's entry, the close callback fills it and LastResult reads it.
 */
#include "app/ui/UIScreenLocator.h"

#include "app/ui/UIMgr.h"

using Core::Managers::UIMgr;

void UIScreenLocator::Install() {
  static UIScreenLocator locator;
  bw::ScreenLocator::Set(&locator);
}

bool UIScreenLocator::IsOpen(const std::string& name) const {
  UIMgr& ui = UIMgr::g_Ins();
  return ui.IsExistWin(name) || ui.IsExitsAlert(name) || ui.IsExitsTips(name);
}

bw::GameObject* UIScreenLocator::ScreenRoot(const std::string& name) const {
  UIMgr& ui = UIMgr::g_Ins();
  if (bw::GameObject* g = ui.GetAlertComponentByName(name)) return g;
  if (bw::GameObject* g = ui.GetWinComponentByName(name)) return g;
  bw::GameObject* tips = ui.Root(EM_UIType::tips);
  // Counts down from the last child, so the later of two tips with one name wins; without a tips
  // root the loop does not run.
  for (size_t i = tips ? tips->ChildCount() : 0; i-- > 0;)
    if (tips->Child(i)->name() == name) return tips->Child(i);
  return nullptr;
}

bool UIScreenLocator::Open(const std::string& name, const std::string& param) {
  UIMgr& ui = UIMgr::g_Ins();
  // The prefix picks the layer: rfind from position 0 matches at the start only.
  if (name.rfind("Tips", 0) == 0) {
    ui.ShowTips(name, param);
    return ui.IsExitsTips(name);
  }
  if (name.rfind("Alert", 0) != 0) {
    if (!param.empty()) return false;  // windows take no parameter
    ui.ShowWin(name);
    return ui.IsExistWin(name);
  }
  // An earlier opening's answer must not be taken for this one's.
  results_.erase(name);
  // The locator lives for the whole run: its callback has no owner.
  auto record = [this, name](const std::optional<std::string>& r) { results_[name] = r ? *r : std::string("none"); };
  int rc = ui.ShowAlert(name, param, AlertCallBack::Function(nullptr, this, record));
  return rc == 1;
}

std::optional<std::string> UIScreenLocator::LastResult(const std::string& name) const {
  auto it = results_.find(name);
  return it == results_.end() ? std::nullopt : it->second;
}
