/*
 * Provides script commands that check plots and seed counts and that fix the outcome of random
 * draws. The checks read live objects and player data and report a mismatch through why. Rolls
 * swaps the world's random facility for one with a queue, which hands out the queued values before
 * it falls back to normal generators.
 */
#include "garden/GardenScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <memory>

#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ScriptRunner.h"
#include "garden/FlowerScript.h"

namespace {

// Both tables are indexed by the numeric value of the plot's enums, so their order must follow
// flowerType and stageType.
const char* const kTypes[] = {"EMPTY", "SEED", "SPROUTING", "SEEDLING", "GROWUP", "MATURE", "UNLOCK"};
const char* const kStages[] = {"NULL", "TIMEING", "WATERING", "REAPCOINS", "HARVEST"};

// Finds a plot by key among the direct children of the window's "PlantLayer". Gives null when the
// window or the layer is absent, as well as when no child has that key.
FlowerScript* Plot(const std::string& key) {
  bw::GameObject* win = Core::Managers::UIMgr::g_Ins().GetWinComponentByName("WinGrowFlower");
  bw::GameObject* layer = win ? win->Find("PlantLayer") : nullptr;
  if (!layer) return nullptr;
  for (size_t i = 0; i < layer->ChildCount(); ++i)
    if (auto* p = layer->Child(i)->GetComponent<FlowerScript>(); p && p->GetID() == key) return p;
  return nullptr;
}

bool ExpectPlot(const std::vector<std::string>& a, std::string& why) {
  if (a.size() != 4) return why = "expect-plot takes a plot key, a state and a stage", false;
  FlowerScript* p = Plot(a[1]);
  if (!p) return why = "the garden has no plot " + a[1], false;
  const std::string type = kTypes[static_cast<int>(p->flowerType)];
  const std::string stage = kStages[static_cast<int>(p->stageType)];
  if (type == a[2] && stage == a[3]) return true;
  why = "plot " + a[1] + " is " + type + " " + stage;
  return false;
}

bool ExpectSeeds(const std::vector<std::string>& a, std::string& why) {
  int want = 0;
  if (a.size() != 3 || std::from_chars(a[2].data(), a[2].data() + a[2].size(), want).ec != std::errc())
    return why = "expect-seeds takes a seed id and a count", false;
  auto stack = PlayerDataUtil::SelectUserSeedVo(a[1]);
  // A seed without a stack counts as 0, so "expect-seeds ID 0" passes for a seed the player never
  // had.
  const int have = stack ? stack->seedCount : 0;
  if (have == want) return true;
  why = "the bag holds " + std::to_string(have) + " of seed " + a[1];
  return false;
}

// The world's random facility once a script queued draws: each generator
// made while draws wait gives the next one; then the usual generators.
class QueuedDraws : public bw::RandomFacility {
 public:
  std::deque<int> draws;
  // One queued value is used up per generator made, not per number drawn: a generator asked twice
  // answers from the same value both times. The seed matters only once the queue is empty.
  std::unique_ptr<bw::Rng> Make(int32_t seed) override {
    if (draws.empty()) return bw::RandomFacility::Make(seed);
    auto rng = std::make_unique<One>(draws.front());
    draws.pop_front();
    return rng;
  }

 private:
  struct One : bw::Rng {
    explicit One(int v) : value(v) {}
    // Keeps the value inside the half-open range: for Range(0, 5), a queued 9 gives 4 and -2 gives
    // 0. The inner max keeps the clamp bounds in order when the range is empty, and the result is
    // then min.
    int Range(int min, int maxExclusive) override { return std::clamp(value, min, std::max(min, maxExclusive - 1)); }
    double Next01() override { return 0; }
    int value;
  };
};

bool Rolls(const std::vector<std::string>& a, std::string& why) {
  bw::World* w = bw::World::Current();
  if (a.size() < 2 || !w) return why = "rolls takes one or more numbers", false;
  // A queue installed by an earlier rolls command is found again here, so further numbers are
  // appended behind those still waiting.
  auto* queued = dynamic_cast<QueuedDraws*>(&w->random());
  if (!queued) {
    auto made = std::make_unique<QueuedDraws>();
    // The raw pointer is taken before the move, because ownership passes to the world and made is
    // null afterwards.
    queued = made.get();
    w->SetRandom(std::move(made));
  }
  for (size_t i = 1; i < a.size(); ++i) {
    int v = 0;
    if (std::from_chars(a[i].data(), a[i].data() + a[i].size(), v).ec != std::errc())
      return why = "not a whole number: " + a[i], false;
    queued->draws.push_back(v);
  }
  return true;
}

}  // namespace

void InstallGardenScriptCommands() {
  bw::ScriptRunner::AddCommand("rolls", Rolls);
  bw::ScriptRunner::AddCommand("expect-plot", ExpectPlot);
  bw::ScriptRunner::AddCommand("expect-seeds", ExpectSeeds);
}
