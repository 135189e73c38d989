/*
 * Fills the name field on request, checks what it holds and starts the game with it. The random
 * button joins the first part of one drawn table row with the second part of another draw. The
 * confirm button reads whatever the field then holds, so a random name passes the same check as a
 * typed one. An accepted name is stored before LoadGame runs, because the analytics step there
 * reads it back.
 */
#include "app/gate/AlertInputName.h"

#include <vector>

#include "app/core/Utils.h"
#include "app/gate/GateFlow.h"
#include "app/gate/SensitiveHelper.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

using Core::Managers::UIMgr;

void AlertInputName::WindowStart() {
  bw::GameObject* ui = gameObject();
  if (bw::GameObject* f = ui->Find("Bg/InputField")) inputField = f->GetComponent<bw::InputField>();
  if (bw::GameObject* b = ui->Find("Bg/BtnRandom"))
    if (auto* button = b->GetComponent<bw::Button>()) button->onClick.AddListener(this, &AlertInputName::OnBtnRandom);
  if (bw::GameObject* b = ui->Find("Bg/BtnSure"))
    if (auto* button = b->GetComponent<bw::Button>()) button->onClick.AddListener(this, &AlertInputName::OnBtnSure);
}

int AlertInputName::FileTimeLow32() {
  // 11644473600000 ms lie between the starts of 1601 and 1970, and each ms is 10000 ticks. The low
  // 32 bits repeat about every 429.5 s.
  const int64_t ticks = (Utils::clockGetRealTimeHaoMiao() + 11644473600000LL) * 10000LL;
  return static_cast<int>(static_cast<uint32_t>(ticks & 0xffffffffLL));
}

void AlertInputName::OnBtnRandom() {
  std::vector<const NameVo*> rows;
  for (const auto& [id, vo] : JsonDic::dicName) rows.push_back(vo.get());
  const int n = static_cast<int>(rows.size());
  // With an empty table there would be no row to index below.
  if (n == 0 || !inputField) return;
  int first = Utils::RandomNum(0, n, FileTimeLow32());
  // The two parts of the seed add as the platform's 32-bit integers do,
  // wrapping around.
  uint32_t seed2 = static_cast<uint32_t>(Utils::RandomNum(0, 9, 0)) + static_cast<uint32_t>(FileTimeLow32());
  // The extra 0 to 8 is there to shift this seed: two draws in the same millisecond with equal
  // seeds give the same index.
  int second = Utils::RandomNum(0, n, static_cast<int>(seed2));
  inputField->SetText(rows[first]->name1 + rows[second]->name2);
}

std::string AlertInputName::CheckName(const std::string& name) {
  if (SensitiveHelper::IsStringHasSensitive(name)) return "名字中包含敏感词汇";
  if (name.empty() || name == " ") return "名字不能为空";
  return "";
}

void AlertInputName::OnBtnSure() {
  const std::string name = inputField ? inputField->text() : std::string();
  std::string refusal = CheckName(name);
  if (!refusal.empty()) {
    UIMgr::g_Ins().ShowTips("TipsTipView", refusal);
    return;
  }
  PlayerDataUtil::Name(name);
  LoadGame();
}

void AlertInputName::LoadGame() {
  GateFlow::StartGameServices();
  TAMgr::Instance().UserSetOnce({{"role_id", PlayerDataUtil::Name()}});
  TAMgr::Instance().UserSetOnce({{"register_time", GateFlow::Now()}});
  GateFlow::EnterAfterName();
}
