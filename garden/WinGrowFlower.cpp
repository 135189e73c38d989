#include "garden/WinGrowFlower.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"

void WinGrowFlower::WindowStart() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.SendMessage(MessageName::WIN_TOP_CHANGE, 2);
  bus.SendMessage(MessageName::POPUPMGR_OPEN_PHONE);
  bus.SendMessage(MessageName::POPUPMGR_SHOW_CHALLENGE);
}

bw::GameObject* WinGrowFlower::GetChangeBtn() const { return gameObject()->Find("ChangeBtn"); }

void WinGrowFlower::HideSeedNodeTween() {
  if (!m_SeedNodeUp) return;
  m_SeedNodeUp = false;
}
