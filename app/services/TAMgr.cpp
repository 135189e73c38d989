#include "app/services/TAMgr.h"

#include "engine/core/Singletons.h"

TAMgr& TAMgr::Instance() { return bw::PureSingleton<TAMgr>::Instance(); }

void TAMgr::Track(const std::string& key, const Properties& diconary) {
  if (sink_) sink_(key, diconary);
}

void TAMgr::GuidTrack(int Guid) {
  std::string des = getGuidDes(Guid);
  if (des.empty()) return;
  Track("guide_complete", {{"guide_step", int64_t{Guid}}, {"guide_des", des}});
}

std::string TAMgr::getGuidDes(int index) {
  static const char* const kDes[] = {
      "引导开始，第一步,对话", "引导第二步,对话", "引导种植", "引导拖动种子", "引导浇水", "引导点击花盆",
      "npc介绍功能", "引导点击领取金币", "植物成熟引导点击", "进入成熟界面", "引导点击免费召唤",
      "引导去试穿", "npc试衣间介绍", "引导点击侧栏服装", "穿上装扮", "npc对话新手引导结束",
  };
  if (index < 1001 || index > 1016) return "";
  return kDes[index - 1001];
}
