// The summon half of Utils: what a mature flower gives.
#include <string>

#include "app/core/Utils.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SeedVo.h"
#include "dressing/SummonSalt.h"
#include "engine/core/Log.h"

namespace {
// The three-character suit prefix of a seed's clothesID.
std::string_view Prefix(const std::string& id) { return std::string_view(id).substr(0, 3); }

// A text shorter than the prefix does not match: "10" fails against "101".
bool HasPrefix(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

// Walks the running sum until it reaches the roll: with weights 10, 30, 60 and a roll of 25, the
// sums 10 and 40 give index 1. An empty list also returns 0, so the caller must rule that out
// before indexing.
int Utils::getWeight(int weight, const std::vector<int>& wightList) {
  const int r = RandomNum(0, weight, SummonSalt::kPiece);
  int sum = 0;
  for (size_t i = 0; i < wightList.size(); ++i) {
    sum += wightList[i];
    if (r <= sum) return static_cast<int>(i);
  }
  return 0;
}

// Candidates and weights are filled in step, so the index drawn from one is valid in the other.
// For the seed id "101003" the clothes 101001 is a candidate and 110100 is not.
std::shared_ptr<ClothesVo> Utils::GetProduceEquipVo(const std::string& id) {
  const std::string_view prefix = Prefix(id);
  std::vector<std::shared_ptr<ClothesVo>> candidates;
  std::vector<int> weights;
  int total = 0;
  for (const auto& [key, vo] : JsonDic::dicClothes) {
    if (!HasPrefix(std::to_string(vo->id), prefix)) continue;
    candidates.push_back(vo);
    weights.push_back(vo->get_percent);
    total += vo->get_percent;
  }
  if (candidates.empty()) {
    bw::Log::Error("GetProduceEquipVo: no clothes begin with \"", prefix, "\"");
    return nullptr;
  }
  return candidates[static_cast<size_t>(getWeight(total, weights))];
}

// Each entry of itemID is one equal slot of the draw, so an item listed twice has two chances. The
// result is null for an empty list or an id without a record.
std::shared_ptr<ItemVo> Utils::GetProduceConstellation(const SeedVo& sdVo) {
  if (sdVo.itemID.empty()) {
    bw::Log::Error("GetProduceConstellation: seed ", sdVo.id, " lists no items");
    return nullptr;
  }
  const int pick = RandomNum(0, static_cast<int>(sdVo.itemID.size()), SummonSalt::kItem);
  auto item = JsonDic::dicItem.Get(sdVo.itemID[static_cast<size_t>(pick)]);
  if (!item) bw::Log::Error("GetProduceConstellation: no item ", sdVo.itemID[static_cast<size_t>(pick)]);
  return item;
}

// No draw here: it returns all matching clothes of the four parts tested below, in table order,
// and an empty list when none match.
std::vector<std::shared_ptr<ClothesVo>> Utils::GetSeedShowEquip(const std::string& id) {
  const std::string_view prefix = Prefix(id);
  std::vector<std::shared_ptr<ClothesVo>> out;
  for (const auto& [key, vo] : JsonDic::dicClothes) {
    const std::string& part = vo->partID;
    if (part != "hair" && part != "hat" && part != "dress" && part != "coat") continue;
    if (HasPrefix(std::to_string(vo->id), prefix)) out.push_back(vo);
  }
  return out;
}
