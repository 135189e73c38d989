/*
 * Sends game events and user properties to the analytics service after masking personal data in
 * them. Track, UserSetOnce and UserAdd each run their properties through Scrub, which copies the
 * list and rewrites its text values; adTrack and GuidTrack build a fixed event and hand it to
 * Track. The private texts and the test sink live in one static Shared, so they apply whichever
 * TAMgr instance is used. StartService sets up the account, and two lookup tables turn tutorial
 * steps and ad keys into their texts.
 */
#include "app/services/TAMgr.h"

#include <mutex>

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

namespace {

struct Shared {
  TAMgr::Sink sink;
  std::vector<std::string> privateTexts;
};

// Registers its reset once, on first use. The hook assigns an empty Shared over the old one, so
// neither the sink nor the registered texts survive a reset, while references to s stay valid.
Shared& shared() {
  static Shared s;
  static bool registered = [] {
    bw::Resets::Register([] { s = Shared{}; });
    return true;
  }();
  (void)registered;
  return s;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// An 18-character national ID number: 17 digits and a check character
// (ISO 7064 mod 11-2, 'X' for 10), or the older 15 digits with a valid
// month and day at 9..12.
bool IdNumberAt(const std::string& s, size_t at, size_t len) {
  if (len == 18) {
    static const int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char kCheck[] = "10X98765432";
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
      if (!Digit(s[at + i])) return false;
      sum += (s[at + i] - '0') * kWeights[i];
    }
    char c = s[at + 17] == 'x' ? 'X' : s[at + 17];
    // The remainder indexes the check characters: a sum of 167 gives 167 % 11 = 2, so the 18th
    // character must be 'X'. A lower-case x was raised just above.
    return c == kCheck[sum % 11];
  }
  for (size_t i = 0; i < 15; ++i)
    if (!Digit(s[at + i])) return false;
  // Offsets 8 to 11 hold month and day. Only the ranges are tested, so 0231 passes and 1301 does
  // not.
  int month = (s[at + 8] - '0') * 10 + (s[at + 9] - '0');
  int day = (s[at + 10] - '0') * 10 + (s[at + 11] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void Mask(std::string& s, size_t at, size_t len) { s.replace(at, len, "***"); }

std::string ScrubText(std::string s, const std::vector<std::string>& privateTexts) {
  for (const auto& p : privateTexts) {
    if (p.empty()) continue;
    // The search resumes behind the three asterisks just written, so a private text that is itself
    // made of '*' cannot match its own mask forever.
    for (size_t at = s.find(p); at != std::string::npos; at = s.find(p, at + 3)) Mask(s, at, p.size());
  }
  // Runs of digits (an ID number may end in X) of exactly 15 or 18.
  for (size_t i = 0; i < s.size();) {
    if (!Digit(s[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < s.size() && Digit(s[j])) ++j;
    size_t run = j - i;
    if (run == 17 && j < s.size() && (s[j] == 'X' || s[j] == 'x')) ++run, ++j;
    if ((run == 18 || run == 15) && IdNumberAt(s, i, run)) {
      Mask(s, i, run);
      i += 3;
    } else {
      // Skips the whole run, so a 20-digit number is not masked for an ID-like stretch inside it.
      i = j;
    }
  }
  return s;
}

}  // namespace

TAMgr& TAMgr::Instance() {
  bw::World* w = bw::World::Current();
  if (!w) {
    // Without a running world (tools, some tests) the events still go out.
    static TAMgr detached;
    return detached;
  }
  for (size_t i = 0; i < w->RootCount(); ++i)
    if (TAMgr* t = w->Root(i)->GetComponent<TAMgr>()) return *t;
  bw::GameObject* go = w->CreateObject("TAMgr");
  w->DontDestroyOnLoad(go);
  return *go->AddComponent<TAMgr>();
}

void TAMgr::AddPrivateText(const std::string& text) {
  if (!text.empty()) shared().privateTexts.push_back(text);
}

void TAMgr::ClearPrivateTexts() { shared().privateTexts.clear(); }

void TAMgr::SetSink(Sink sink) { shared().sink = std::move(sink); }

TAMgr::Properties TAMgr::Scrub(const Properties& properties) {
  Properties out = properties;
  for (auto& [name, value] : out)
    if (auto* s = std::get_if<std::string>(&value)) *s = ScrubText(std::move(*s), shared().privateTexts);
  return out;
}

void TAMgr::Track(const std::string& key, const Properties& diconary) {
  // The sink gets the same scrubbed list as the service, so a test sees the properties as they are
  // sent.
  Properties props = Scrub(diconary);
  bw::Services::Analytics().Track(key, props);
  if (shared().sink) shared().sink(key, props);
}

void TAMgr::UserSetOnce(const Properties& diconary) { bw::Services::Analytics().UserSetOnce(Scrub(diconary)); }

void TAMgr::UserAdd(const Properties& diconary) { bw::Services::Analytics().UserAdd(Scrub(diconary)); }

void TAMgr::adTrack(const std::string& key) {
  Track("ad_start", {{"ad_type", std::string("rewardVideo")}, {"view_reason", key}});
}

void TAMgr::GuidTrack(int Guid) {
  std::string des = getGuidDes(Guid);
  if (des.empty()) return;
  Track("guide_complete", {{"guide_step", int64_t{Guid}}, {"guide_des", des}});
}

void TAMgr::StartService() {
  bw::AnalyticsService& service = bw::Services::Analytics();
  service.EnableAutoTrack(true);
  if (PlayerDataUtil::TAID().empty())
    PlayerDataUtil::TAID(service.DeviceId() + std::to_string(Utils::clockGetRealTimeHaoMiao()));
  service.Login(PlayerDataUtil::TAID());
  service.SetSuperProperties({{"SERVER", int64_t{0}}, {"CHANNEL", std::string("vorlin")}});
}

std::string TAMgr::getGuidDes(int index) {
  static const char* const kDes[] = {
      "引导开始，第一步,对话", "引导第二步,对话", "引导种植", "引导拖动种子", "引导浇水", "引导点击花盆",
      "npc介绍功能", "引导点击领取金币", "植物成熟引导点击", "进入成熟界面", "引导点击免费召唤",
      "引导去试穿", "npc试衣间介绍", "引导点击侧栏服装", "穿上装扮", "npc对话新手引导结束",
  };
  // Keeps the subtraction inside the 16 entries: 1001 reads entry 0 and 1016 reads entry 15.
  if (index < 1001 || index > 1016) return "";
  return kDes[index - 1001];
}

std::string TAMgr::getADKey(AdKeys key) {
  // The position is the enum value, so a key without a text keeps an empty slot; removing one
  // would shift every later reason.
  static const char* const kReasons[] = {
      "",                      // 0 Null
      "每日种子商店",          // 1
      "每日货币商店",          // 2
      "盲盒",                  // 3
      "看视频跳过种植阶段",    // 4
      "召唤失败 重新召唤",     // 5
      "通讯录 商店刷新",       // 6
      "",                      // 7
      "圣诞商店",              // 8
      "小游戏回复体力",        // 9
      "登岛事件",              // 10
      "开始雇佣小精灵",        // 11
      "升级小精灵",            // 12
      "看视频选择NPC话题",     // 13
      "证明友谊",              // 14
      "每日商店刷新",          // 15
      "时之砂",                // 16
      "召唤重复再次召唤",      // 17
      "召唤成功再次召唤",      // 18
      "观看获得钻石弹窗",      // 19
      "",                      // 20
      "特惠礼包A",             // 21
      "特惠礼包B",             // 22
      "A级服装礼包",           // 23
      "通讯录————召唤日常服装",  // 24
      "通讯录买种子",          // 25
      "通讯录购买材料",        // 26
      "看视频离线奖励",        // 27
      "解锁花盆",              // 28
      "相框",                  // 29
      "贴纸",                  // 30
      "脸型",                  // 31
      "眼睛",                  // 32
      "瞳色",                  // 33
  };
  int v = static_cast<int>(key);
  if (v < 0 || v >= static_cast<int>(sizeof kReasons / sizeof kReasons[0])) return "";
  return kReasons[v];
}
