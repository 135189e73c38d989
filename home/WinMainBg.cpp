#include "home/WinMainBg.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/services/MusicMgr.h"

void WinMainBg::WindowStart() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.SendMessage(MessageName::WIN_TOP_CHANGE, 1);
  bus.RigisterListener(MessageName::UPDATE_MAIN_SPINE, {this, &WinMainBg::OnUpdateMainSpine});
  bus.RigisterListener(MessageName::OUTFIT_REPLACE_CLOTHES, {this, &WinMainBg::OnOutfitReplaceClothes});
  if (MusicMgr* music = MusicMgr::Instance()) music->PlayBg(MusicType::MusicEffect::MainScene);
}

void WinMainBg::OnUpdateMainSpine(const Message&) {}

void WinMainBg::OnOutfitReplaceClothes(const Message&) {}

void WinMainBg::OnDestroy() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.RemoveListener(MessageName::UPDATE_MAIN_SPINE, {this, &WinMainBg::OnUpdateMainSpine});
  bus.RemoveListener(MessageName::OUTFIT_REPLACE_CLOTHES, {this, &WinMainBg::OnOutfitReplaceClothes});
  BaseWin::OnDestroy();
}
