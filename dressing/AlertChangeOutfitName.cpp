/*
 * Turns the parameter into the outfit key, checks the typed name and hands both to the outfit
 * manager. The sure button does not close the pop-up itself: closing waits for OUTFIT_CHANGE_NAME,
 * so it stays open until that message comes. The listener set in WindowStart has to be taken off
 * again in OnDestroy.
 */
#include "dressing/AlertChangeOutfitName.h"

#include <charconv>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Tips.h"
#include "app/gate/SensitiveHelper.h"
#include "app/ui/UIMgr.h"
#include "dressing/DressingUi.h"
#include "dressing/OutfitMgr.h"
#include "engine/ui/InputField.h"

void AlertChangeOutfitName::WindowStart() {
  MessageCenter::Instance().RigisterListener(MessageName::OUTFIT_CHANGE_NAME, {this, &AlertChangeOutfitName::OnChangeName});
  bw::GameObject* ui = gameObject();
  if (bw::GameObject* field = ui->Find("Bg/InputField")) inputField = field->GetComponent<bw::InputField>();
  btnSure = ui->Find("Bg/BtnSure");
  DressingUi::OnClick(btnSure, [this] { OnSure(); }, this);
  // A parameter that is no key names no outfit: the manager then refuses
  // the new name with its log line.
  const char* end = m_Par.data() + m_Par.size();
  // The whole parameter has to be a number: "12" gives key 12, while "12x" stops at the x and
  // gives 0. For empty text from_chars leaves key at its initial 0.
  if (std::from_chars(m_Par.data(), end, key).ptr != end) key = 0;
}

std::string AlertChangeOutfitName::Refusal(const std::string& name) {
  if (SensitiveHelper::IsStringHasSensitive(name)) return "昵称含有非法字符，请重新输入";
  if (name.empty() || name == " ") return "输入栏不能为空，请重新输入";
  return "";
}

void AlertChangeOutfitName::OnSure() {
  const std::string name = inputField ? inputField->text() : std::string();
  if (std::string why = Refusal(name); !why.empty()) {
    Tips::Show(why);
    return;
  }
  if (OutfitMgr* outfits = OutfitMgr::Instance()) outfits->ChangeName(key, name);
}

void AlertChangeOutfitName::OnChangeName(const Message&) { Core::Managers::UIMgr::g_Ins().CloseAlert(kName); }

void AlertChangeOutfitName::OnDestroy() {
  MessageCenter::Instance().RemoveListener(MessageName::OUTFIT_CHANGE_NAME, {this, &AlertChangeOutfitName::OnChangeName});
  BaseAlert::OnDestroy();
}
