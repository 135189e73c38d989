#include "garden/ElfHangUpMgr.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "data/player/PlayerDataUtil.h"

void ElfHangUpMgr::InitElfHangUpMgr() {
  isStart = PlayerDataUtil::IsStartElf();
  startElfType = PlayerDataUtil::StartElfType();
  elfStartTime = PlayerDataUtil::ElfStartTime();
  elfSettlementTime = PlayerDataUtil::ElfSettlementTime();
  if (isStart) StartElfHangUpClockByOnline(startElfType);
}

void ElfHangUpMgr::StartElfHangUpClockByOnline(int elfType) {
  startElfType = elfType;
  isStart = true;
  MessageCenter::Instance().SendMessage(MessageName::ELF_START);
}
