/*
 * Narrows the reward string to the kinds that get a cell, which has to happen before the base
 * class starts with m_Par.
 */
#include "dressing/AlertGetGuaranteed.h"

#include "data/tables/TableText.h"

std::string AlertGetGuaranteed::ShownEntries(const std::string& rewards) {
  static const char* kShown[] = {"reward_gem", "reward_coin", "reward_clothes", "reward_seeds", "reward_material",
                                 "reward_item"};
  std::string out;
  for (const std::string& entry : TableText::SplitKeepEmpty(rewards)) {
    // "reward_gem+50" gives the key "reward_gem"; an empty entry or an unlisted key matches
    // nothing and is dropped.
    const std::string key = entry.substr(0, entry.find('+'));
    for (const char* k : kShown)
      if (key == k) {
        out += (out.empty() ? "" : ",") + entry;
        break;
      }
  }
  return out;
}

void AlertGetGuaranteed::WindowStart() {
  m_Par = ShownEntries(m_Par);
  AlertGet::WindowStart();
}
