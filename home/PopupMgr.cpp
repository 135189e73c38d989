/*
 * Sets the scheduler's counters and subscribes it to three bus messages, of which the type change
 * alters its state. DestroyPopupMgr undoes the subscriptions, so the two lists must name the same
 * messages and methods.
 */
#include "home/PopupMgr.h"

#include <any>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "data/player/PlayerDataUtil.h"

void PopupMgr::InitPopupMgr() {
  changeType = 0;
  gardenVisitCount = 3;
  isTodayShowPopup = PlayerDataUtil::IsTodayShowPopup();
  MessageCenter& bus = MessageCenter::Instance();
  bus.RigisterListener(MessageName::POPUPMGR_CHANGE_TYPE, {this, &PopupMgr::OnChageType});
  bus.RigisterListener(MessageName::POPUPMGR_OPEN_PHONE, {this, &PopupMgr::OnOpenPhone});
  bus.RigisterListener(MessageName::POPUPMGR_SHOW_CHALLENGE, {this, &PopupMgr::OnShowChallenge});
}

void PopupMgr::DestroyPopupMgr() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.RemoveListener(MessageName::POPUPMGR_CHANGE_TYPE, {this, &PopupMgr::OnChageType});
  bus.RemoveListener(MessageName::POPUPMGR_OPEN_PHONE, {this, &PopupMgr::OnOpenPhone});
  bus.RemoveListener(MessageName::POPUPMGR_SHOW_CHALLENGE, {this, &PopupMgr::OnShowChallenge});
}

void PopupMgr::OnChageType(const Message& msg) {
  // The pointer form of any_cast gives null for an empty body or another type, so a message
  // carrying a long or a string leaves changeType unchanged.
  if (const int* t = std::any_cast<int>(&msg.Body)) changeType = *t;
}

void PopupMgr::OnOpenPhone(const Message&) {}

void PopupMgr::OnShowChallenge(const Message&) {}
