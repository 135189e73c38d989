#include "home/WinMainBg.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/services/MusicMgr.h"
#include "dressing/PlayerScript.h"
#include "dressing/SpineChage.h"

void WinMainBg::WindowStart() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.SendMessage(MessageName::WIN_TOP_CHANGE, 1);
  if (bw::GameObject* player = m_UI ? m_UI->Find("Player") : nullptr) {
    spineChage = player->GetComponent<SpineChage>();
    playerScript = player->GetComponent<PlayerScript>();
  }
  // The dresser first, then the rig.
  if (spineChage) spineChage->Init();
  if (playerScript) playerScript->Init();
  bus.RigisterListener(MessageName::UPDATE_MAIN_SPINE, {this, &WinMainBg::OnUpdateMainSpine});
  bus.RigisterListener(MessageName::OUTFIT_REPLACE_CLOTHES, {this, &WinMainBg::OnOutfitReplaceClothes});
  if (MusicMgr* music = MusicMgr::Instance()) music->PlayBg(MusicType::MusicEffect::MainScene);
}

void WinMainBg::OnUpdateMainSpine(const Message&) {
  if (playerScript) playerScript->Init();
}

void WinMainBg::OnOutfitReplaceClothes(const Message&) {
  if (spineChage) spineChage->SpineInfoOutfit();
  if (playerScript) playerScript->SpineInfo();
}

void WinMainBg::OnDestroy() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.RemoveListener(MessageName::UPDATE_MAIN_SPINE, {this, &WinMainBg::OnUpdateMainSpine});
  bus.RemoveListener(MessageName::OUTFIT_REPLACE_CLOTHES, {this, &WinMainBg::OnOutfitReplaceClothes});
  BaseWin::OnDestroy();
}
