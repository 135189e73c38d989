// The content-table half of Utils: list parsers and table look-ups.
#include "app/core/Utils.h"
#include "data/tables/Equipe.h"
#include "data/tables/JsonDic.h"
#include "data/tables/TableText.h"
#include "engine/core/Log.h"

std::vector<std::string> Utils::StringToArray(std::string_view list) { return TableText::SplitKeepEmpty(list); }

std::vector<int> Utils::StringToIntArray(std::string_view list, bool* ok) {
  std::vector<int> out;
  std::string bad;
  bool good = TableText::SplitIntList(list, &out, &bad);
  if (!good) bw::Log::Error("Utils.StringToIntArray: entry \"", bad, "\" of \"", list, "\" is not an integer");
  if (ok) *ok = good;
  return out;
}

int Utils::Get_Type(const std::string& type) {
  for (int i = 0; i < kEquipeCount; ++i)
    if (kEquipeNames[i] == type) return i;
  return -1;
}

EnemuType::ClotheQuality Utils::TransClotheQuality(std::string_view rank) { return TableText::Quality(rank); }

std::shared_ptr<LevelVo> Utils::LevelData(std::string_view id) { return JsonDic::dicPlevel.Get(id); }
std::shared_ptr<ClothesVo> Utils::EquipData(std::string_view id) { return JsonDic::dicClothes.Get(id); }
std::shared_ptr<SeedVo> Utils::SeedData(std::string_view id) { return JsonDic::dicSeed.Get(id); }
std::shared_ptr<dailyStoreVo> Utils::dailyStoreData(std::string_view id) { return JsonDic::dicDailyStore.Get(id); }

std::shared_ptr<Temetag> Utils::dicTemeTag(std::string_view id) {
  for (const auto& [key, vo] : JsonDic::dicTemeTag) {
    if (key == id) return vo;
  }
  return nullptr;
}

namespace {
template <class Dic>
auto Expected(const Dic& dic, std::string_view id, const char* what) {
  auto vo = dic.Get(id);
  if (!vo) bw::Log::Error("Content: no ", what, " \"", id, "\"");
  return vo;
}
}  // namespace

std::shared_ptr<LandVo> Utils::LandData(std::string_view id) { return Expected(JsonDic::dicLand, id, "plot"); }
std::shared_ptr<PicIconVo> Utils::picData(std::string_view id) { return Expected(JsonDic::dicPic, id, "seed picture"); }
std::shared_ptr<BlindBoxVo> Utils::blindBoxData(std::string_view id) {
  return Expected(JsonDic::dicBlindBox, id, "blind box");
}
std::shared_ptr<MaterialVo> Utils::MaterialData(std::string_view id) {
  return Expected(JsonDic::dicMaterial, id, "material");
}

std::vector<std::string> Utils::LandKeys() { return JsonDic::dicLand.Keys(); }

int Utils::GetRankCClothes(std::string_view rank) {
  int n = 0;
  for (const auto& [key, vo] : JsonDic::dicClothes) {
    if (TableText::QualityName(vo->rank) == rank) ++n;
  }
  return n;
}

std::vector<std::shared_ptr<ClothesVo>> Utils::GetRankClothesList(EnemuType::ClotheQuality rank) {
  std::vector<std::shared_ptr<ClothesVo>> out;
  for (const auto& [key, vo] : JsonDic::dicClothes) {
    if (vo->rank == rank) out.push_back(vo);
  }
  return out;
}
