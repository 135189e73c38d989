#include "garden/GardenScriptCommands.h"

#include <charconv>

#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/render/ScriptRunner.h"
#include "garden/FlowerScript.h"

namespace {

const char* const kTypes[] = {"EMPTY", "SEED", "SPROUTING", "SEEDLING", "GROWUP", "MATURE", "UNLOCK"};
const char* const kStages[] = {"NULL", "TIMEING", "WATERING", "REAPCOINS", "HARVEST"};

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
  const int have = stack ? stack->seedCount : 0;
  if (have == want) return true;
  why = "the bag holds " + std::to_string(have) + " of seed " + a[1];
  return false;
}

}  // namespace

void InstallGardenScriptCommands() {
  bw::ScriptRunner::AddCommand("expect-plot", ExpectPlot);
  bw::ScriptRunner::AddCommand("expect-seeds", ExpectSeeds);
}
