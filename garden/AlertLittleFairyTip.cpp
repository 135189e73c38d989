/*
 * Shows the counters ElfHangUpMgr gathered and clears them when the player closes the report. The
 * text is written once at opening, so later changes to the counters do not appear in it.
 */
#include "garden/AlertLittleFairyTip.h"

#include <string>

#include "app/ui/UIMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garden/ElfHangUpMgr.h"

std::string AlertLittleFairyTip::ReportText(int waterings, int coins, int exp) {
  // The numbers are wrapped in colour tags, and the line break falls inside the word for coins, as
  // part of the layout.
  return "本次小精灵帮你浇水<color=#9D82C0>" + std::to_string(waterings) + "</color>次，收获金\n币<color=#9D82C0>" +
         std::to_string(coins) + "</color>，收获经验<color=#9D82C0>" + std::to_string(exp) + "</color>";
}

void AlertLittleFairyTip::WindowStart() {
  bw::GameObject* ui = gameObject();
  if (bw::GameObject* t = ui->Find("bg/Text")) text = t->GetComponent<bw::Text>();
  button = ui->Find("bg/Button");
  BtnCloseBg = ui->Find("BtnCloseBg");
  ElfHangUpMgr* elf = ElfHangUpMgr::Instance();
  if (text && elf) text->SetText(ReportText(elf->wateringNum, elf->AddCoin, elf->AddExp));
  // The button and the background share one handler, so either way of closing clears the counters.
  // A missing object or one without a Button is skipped.
  for (bw::GameObject* go : {button, BtnCloseBg})
    if (auto* b = go ? go->GetComponent<bw::Button>() : nullptr) b->onClick.AddListener(this, &AlertLittleFairyTip::CloseClick);
}

void AlertLittleFairyTip::CloseClick() {
  // Without the manager there is nothing to clear, but the pop-up still closes.
  if (ElfHangUpMgr* elf = ElfHangUpMgr::Instance()) {
    elf->ClearnWaterNum();
    elf->ClearnExpNum();
    elf->ClearnCoinNum();
  }
  Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
}
