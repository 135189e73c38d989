// The content-table half of Utils: list parsers and table look-ups.
#include "app/core/Utils.h"
#include "data/tables/Equipe.h"
#include "data/tables/JsonDic.h"
#include "data/tables/TableText.h"
#include "engine/core/Log.h"

#include <unordered_set>

std::vector<std::string> Utils::StringToArray(std::string_view list) { return TableText::SplitKeepEmpty(list); }

// A bad entry is logged and the whole list comes back empty: "1,x,3" gives no numbers, not 1 and
// 3. Empty text also gives an empty list, so pass ok to tell the two apart: it is true for empty
// text and false after a bad entry. ok may be null.
std::vector<int> Utils::StringToIntArray(std::string_view list, bool* ok) {
  std::vector<int> out;
  std::string bad;
  bool good = TableText::SplitIntList(list, &out, &bad);
  if (!good) bw::Log::Error("Utils.StringToIntArray: entry \"", bad, "\" of \"", list, "\" is not an integer");
  if (ok) *ok = good;
  return out;
}

// Gives the position of the name in kEquipeNames, compared exactly. An unknown name gives -1, so
// check the result before using it as an index.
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

// Compares the keys one by one and gives null without logging when none matches. The JsonDic
// qualifier is needed because the bare name means this function here.
std::shared_ptr<Temetag> Utils::dicTemeTag(std::string_view id) {
  for (const auto& [key, vo] : JsonDic::dicTemeTag) {
    if (key == id) return vo;
  }
  return nullptr;
}

namespace {
// Look-up for ids that should exist: a miss is logged with what and the id, but null is still
// returned, so callers must check the result. The plain look-ups above add no log message of their
// own.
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

// Compares by name instead of converting rank with Quality. An unknown text such as "c" therefore
// counts nothing, whereas a conversion would turn it into Initial and count those pieces.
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

// Dressing helpers -------------------------------------------------------------

std::vector<std::string> Utils::GetEquipSlotName(const std::string& partID) {
  // Joins the slot lists of all pieces of the part and splits them once at the end. Repeats are
  // kept: pieces with "a,b" and "b" give a, b, b. No matching piece gives an empty list.
  std::string all;
  for (const auto& [key, vo] : JsonDic::dicClothes) {
    if (vo->partID != partID) continue;
    if (all.empty())
      all = vo->slotname;
    else
      all.append(",").append(vo->slotname);
  }
  return StringToArray(all);
}

// Gives the entries found in exactly one of the two lists, each once, those of str1 first and in
// their original order. {a, b, a} with {b, c} gives a, c.
std::vector<std::string> Utils::StringExceptUnion(const std::vector<std::string>& str1,
                                                  const std::vector<std::string>& str2) {
  // The sets hold views into the strings of str1 and str2, not copies. That works because both
  // lists outlive the sets and out receives its own strings.
  std::unordered_set<std::string_view> in1(str1.begin(), str1.end()), in2(str2.begin(), str2.end()), seen;
  std::vector<std::string> out;
  for (const auto& s : str1)
    if (!in2.count(s) && seen.insert(s).second) out.push_back(s);
  for (const auto& s : str2)
    if (!in1.count(s) && seen.insert(s).second) out.push_back(s);
  return out;
}

// Deletes nothing: it tells whether any piece whose partID equals type uses the slot.
bool Utils::IsDelete(const std::string& slotName, const std::string& type) {
  for (const auto& [key, vo] : JsonDic::dicClothes) {
    if (vo->partID != type) continue;
    // Splitting first makes whole names match; a substring search would also find "arm" inside
    // "arm_l".
    for (const auto& s : StringToArray(vo->slotname))
      if (s == slotName) return true;
  }
  return false;
}

std::shared_ptr<clothescolorVo> Utils::EquipColor(std::string_view id) { return JsonDic::dicColthesColor.Get(id); }
