/*
 * Taps toggles that share a ToggleGroup and compares the change events they raise. Each toggle
 * built by Add() has a listener that writes "name:on" or "name:off" into the shared log. The tests
 * read that log for the order of events, or expect it empty when nothing may change.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"

using namespace bw;

namespace {
class ToggleTest : public UiFixture {
 protected:
  Toggle* Add(const std::string& name, float x, ToggleGroup* g, bool on) {
    GameObject* go = Panel(name, {x, 0, 100, 100});
    auto* t = go->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(on);
    t->SetGroup(g);
    // Added last, so nothing done while setting the toggle up can reach the log.
    t->onValueChanged.AddListener(std::function<void(bool)>([this, name](bool v) { log.push_back(name + (v ? ":on" : ":off")); }));
    return t;
  }
  std::vector<std::string> log;
};
}  // namespace

TEST_F(ToggleTest, OldToggleGoesOffBeforeTheNewOneComesOn) {
  ToggleGroup* g = world().CreateObject("Group", roots.windows)->AddComponent<ToggleGroup>();
  Toggle* a = Add("A", 0, g, true);
  Toggle* b = Add("B", 200, g, false);
  Add("C", 400, g, false);
  // B covers x 200 to 300 and y 0 to 100, so this point hits it.
  Tap({250, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"A:off", "B:on"}));
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());

  // Tapping the toggle that is on changes nothing in a group that needs one on.
  log.clear();
  Tap({250, 50});
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(b->isOn());

  // Setting the same value again is no change either; a switch-off group lets go.
  b->SetIsOn(true);
  EXPECT_TRUE(log.empty());
  g->SetAllowSwitchOff(true);
  Tap({250, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"B:off"}));
  EXPECT_FALSE(g->AnyTogglesOn());
}

TEST_F(ToggleTest, GroupStartsWithOneToggleOn) {
  ToggleGroup* g = world().CreateObject("Group", roots.windows)->AddComponent<ToggleGroup>();
  Toggle* a = Add("A", 0, g, false);
  Toggle* b = Add("B", 200, g, false);
  // One frame is enough for the group to turn on the first toggle added, and that does raise its
  // event.
  Frame();
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"A:on"}));
}
