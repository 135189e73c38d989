/*
 * Adds three console-style commands to the script runner, one that moves to the garden and two
 * that compare live manager state with an expected value. Each handler gets the words of the
 * command with its name at index 0, returns true on success, and otherwise puts the reason in why
 * and returns false.
 */
#include "garden/GardenHubScriptCommands.h"

#include <charconv>

#include "app/ui/UIMgr.h"
#include "engine/render/ScriptRunner.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/SandOfTimeMgr.h"
#include "garden/WinGrowFlower.h"

namespace {

using Core::Managers::UIMgr;

// Accepts a string only when the whole of it is a number: "12" gives 12, while "12s" and an empty
// string fail.
bool Int(const std::string& s, int& v) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

bool EnterGarden(const std::vector<std::string>& a, std::string& why) {
  // The comma expression sets why first and then returns false.
  if (a.size() != 1) return why = "enter-garden takes nothing", false;
  UIMgr& ui = UIMgr::g_Ins();
  if (!ui.IsExistWin("WinMainBg")) return why = "the home hub is not open", false;
  WinGrowFlower::ChangeHub("WinMainBg", "GrowFlowersScene", "WinGrowFlower");
  return true;
}

bool ExpectSand(const std::vector<std::string>& a, std::string& why) {
  int want = 0;
  if (a.size() != 2 || !Int(a[1], want)) return why = "expect-sand takes a number of seconds", false;
  SandOfTimeMgr* sand = SandOfTimeMgr::Instance();
  if (!sand) return why = "no sand of time", false;
  // The budget is the sum of both parts, so 600 free and 300 video seconds match "expect-sand
  // 900".
  const int have = sand->freeTime + sand->videoTime;
  if (have == want) return true;
  return why = "the sand of time holds " + std::to_string(have) + " s", false;
}

bool ExpectFairy(const std::vector<std::string>& a, std::string& why) {
  int level = 0;
  // The parsed level serves only to validate the word; the comparison below is made on text, such
  // as "level 2" against "level 2".
  if (a.size() != 2 || (a[1] != "idle" && !Int(a[1], level)))
    return why = "expect-fairy takes idle or a fairy level", false;
  ElfHangUpMgr* fairy = ElfHangUpMgr::Instance();
  if (!fairy) return why = "no fairy", false;
  const std::string have = fairy->isStart ? "level " + std::to_string(fairy->StartType) : "idle";
  const std::string want = a[1] == "idle" ? "idle" : "level " + a[1];
  if (have == want) return true;
  return why = "the fairy is " + have, false;
}

}  // namespace

void InstallGardenHubScriptCommands() {
  bw::ScriptRunner::AddCommand("enter-garden", EnterGarden);
  bw::ScriptRunner::AddCommand("expect-sand", ExpectSand);
  bw::ScriptRunner::AddCommand("expect-fairy", ExpectFairy);
}
