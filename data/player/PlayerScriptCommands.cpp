/*
 * Lets scripts put the player into a chosen state and check it afterwards.
 * InstallPlayerScriptCommands registers three handlers with the script runner by name, and must
 * run before a script uses them. A handler receives the command's words with the command itself
 * first, checks their number and form, and then works through PlayerDataUtil, so that grants go
 * through the same store methods as the game. A malformed command returns false with the reason in
 * why.
 */
#include "data/player/PlayerScriptCommands.h"

#include <charconv>
#include <cstdlib>

#include "data/player/PlayerDataUtil.h"
#include "engine/render/ScriptRunner.h"

namespace {

// Accepts only a whole text that is a number from 0 up to the int limit: 12 passes, while 12x, +5,
// -1 and empty text are refused. The output may already have been written when the result is
// false, so use it only after true.
bool Number(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

bool Grant(const std::vector<std::string>& a, std::string& why) {
  int n = 0, id = 0;
  const std::string what = a.size() > 1 ? a[1] : "";
  if (what == "item") {
    // The comma operator stores the message in why and then yields false as the result; the other
    // usage errors are written the same way.
    if (a.size() != 4 || !Number(a[2], id) || !Number(a[3], n)) return why = "grant item takes an id and a count", false;
    return PlayerDataUtil::UpdateItem(id, n, true);
  }
  if (a.size() != 3 || !Number(a[2], n)) return why = "grant takes exp, coins, diamonds or item and a count", false;
  // AddEXP's result is not looked at and the command reports success, while coins, diamonds and
  // items pass on the store's own answer.
  if (what == "exp") return PlayerDataUtil::AddEXP(n), true;
  if (what == "coins") return PlayerDataUtil::UpdateCoins(n, true);
  if (what == "diamonds") return PlayerDataUtil::UpdateDiamont(n, true);
  why = "cannot grant " + what;
  return false;
}

// expect-player level|exp|coins|diamonds|dye|item:ID|step N (step: the tutorial step)
bool ExpectPlayer(const std::vector<std::string>& a, std::string& why) {
  int want = 0;
  if (a.size() != 3 || !Number(a[2], want)) return why = "expect-player takes a field and a number", false;
  const std::string& what = a[1];
  auto lv = PlayerDataUtil::Level();
  int have = 0;
  if (what == "level") {
    have = lv ? lv->level : 0;
  } else if (what == "exp") {
    have = lv ? lv->EXP : 0;
  } else if (what == "coins") {
    have = PlayerDataUtil::Coins();
  } else if (what == "diamonds") {
    have = PlayerDataUtil::Diamont();
  } else if (what == "dye") {
    have = PlayerDataUtil::ColorNum();
  } else if (what.rfind("item:", 0) == 0) {
    auto items = PlayerDataUtil::ItemDic();
    // Reads the id after the five characters of the prefix, so item:12 looks up 12. An item
    // without an entry counts as 0, which lets a script check that nothing is held.
    const int* n = items ? items->Find(std::atoi(what.c_str() + 5)) : nullptr;
    have = n ? *n : 0;
  } else if (what == "step") {
    have = PlayerDataUtil::Guid();
  } else {
    return why = "expect-player knows level, exp, coins, diamonds, dye, item:ID and step", false;
  }
  if (have == want) return true;
  // Gives the value actually found, for example that coins is 40, so a failed check can be
  // understood from its message.
  why = what + " is " + std::to_string(have);
  return false;
}

// set-step N: the tutorial step, as the tutorial itself stores it.
bool SetStep(const std::vector<std::string>& a, std::string& why) {
  int n = 0;
  if (a.size() != 2 || !Number(a[1], n)) return why = "set-step takes a step number", false;
  PlayerDataUtil::Guid(n);
  return true;
}

}  // namespace

void InstallPlayerScriptCommands() {
  bw::ScriptRunner::AddCommand("set-step", SetStep);
  bw::ScriptRunner::AddCommand("grant", Grant);
  bw::ScriptRunner::AddCommand("expect-player", ExpectPlayer);
}
