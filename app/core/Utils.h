#pragma once
// The game's static helpers: time, chance, formatting, fixed text tables,
// enumeration look-ups and MD5. Content-table look-ups and list parsers
// live in data/tables/UtilsTables.cpp; both halves are declared here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/EnemuType.h"
#include "app/core/Weather.h"

enum class RedDotType : int;
class LevelVo;
class ClothesVo;
class clothescolorVo;
class SeedVo;
class dailyStoreVo;
class Temetag;
class LandVo;
class PicIconVo;
class BlindBoxVo;
class MaterialVo;
class ItemVo;
namespace bw {
class GameObject;
class Sprite;
}

class Utils {
 public:
  // Static settings ----------------------------------------------------------
  static const std::vector<std::string> Origunal;  // default hair, coat, trousers
  static const std::vector<std::string> bagObj;    // arm slots a bag affects
  static const std::vector<std::string> shoesObj;  // leg slots shoes affect
  static constexpr float seasenTime = 0.9f;        // growth factor in a seed's own season
  static bool IsShowAutoAd;

  // Time ---------------------------------------------------------------------
  // Now as Unix epoch milliseconds.
  static int64_t clockGetRealTimeHaoMiao();
  static std::string ConversionTime(int seconds);        // hh:mm:ss
  static std::string ConversionTimeMinute(int seconds);  // mm:ss, minutes unbounded
  static std::string ConversionTimeLittle(int seconds);  // mm:ss within the hour

  // Chance -------------------------------------------------------------------
  // A fresh generator seeded with the time of day read as hhmmssfff plus i;
  // its first draw in [min, max).
  static int RandomNum(int min, int max, int i);
  // Number pairwise different values from [minNum, maxNum), in draw order.
  // Asked for more than the range holds, it logs and returns every value of
  // the range.
  static std::vector<int> GetRandomArray(int Number, int minNum, int maxNum);

  // Numbers and texts --------------------------------------------------------
  static std::string Format(float num);
  // Fixed texts; null for a value outside the table.
  static const char* NumberToString(int c);
  static const char* NameToWeather(Weather c);
  static const char* WeatherToImagePath(Weather c);
  static const char* NameToSeason(EnemuType::Season c);
  static const char* SeasonToImagePath(EnemuType::Season c);
  // MD5 of the UTF-8 bytes as 32 lower-case hex digits.
  static std::string Md5Sum(const std::string& strToEncrypt);

  // Enumeration look-ups -----------------------------------------------------
  // The Equipe value named exactly `type`, or -1 (defined beside the tables).
  static int Get_Type(const std::string& type);
  // rank when it is a RankEnum value, else 1 (C).
  static int GetRank(int rank);
  // The building-material kind of a content material id: 1 Corkwood,
  // 2 Hardwood, 3 Wood, 4 Stone, 5 Clay, 6 Ironore; any other Goldmine.
  static EnemuType::MaterialType GetMaterialType(int id);

  // Content-table look-ups and list parsers ---------------------------------
  // (defined in data/tables/UtilsTables.cpp)
  // "" gives no entries; any other text is split at "," with empty entries
  // kept.
  static std::vector<std::string> StringToArray(std::string_view list);
  // Split at "," with empty entries dropped, each entry an optionally signed
  // integer with blanks around it allowed. A bad entry logs an error and
  // gives an empty list (*ok false).
  static std::vector<int> StringToIntArray(std::string_view list, bool* ok = nullptr);
  // "C" 1, "B" 2, "A" 3, "S" 4, "SP" 5, "L" 6; anything else Initial.
  static EnemuType::ClotheQuality TransClotheQuality(std::string_view rank);
  // Records by key text; null when the key is absent.
  static std::shared_ptr<LevelVo> LevelData(std::string_view id);
  static std::shared_ptr<ClothesVo> EquipData(std::string_view id);
  static std::shared_ptr<SeedVo> SeedData(std::string_view id);
  static std::shared_ptr<dailyStoreVo> dailyStoreData(std::string_view id);
  static std::shared_ptr<Temetag> dicTemeTag(std::string_view id);
  // Records by key text that callers expect to exist: an absent key is a
  // content error, logged, and gives null.
  static std::shared_ptr<LandVo> LandData(std::string_view id);
  static std::shared_ptr<PicIconVo> picData(std::string_view id);
  static std::shared_ptr<BlindBoxVo> blindBoxData(std::string_view id);
  static std::shared_ptr<MaterialVo> MaterialData(std::string_view id);
  // Whether some owned clothes entry (PlayerDataUtil.EquipList) has this id.
  static bool isUserHave(std::string_view id);
  // The plot keys of the land table, in table order.
  static std::vector<std::string> LandKeys();
  // The number of clothes whose quality name ("C" ... "L", "Initial") is rank.
  static int GetRankCClothes(std::string_view rank);
  // The clothes of that quality, in table order.
  static std::vector<std::shared_ptr<ClothesVo>> GetRankClothesList(EnemuType::ClotheQuality rank);
  // Dressing helpers. The skeleton slot names of every clothes record of the
  // part, in table order (duplicates kept; none for a part without records).
  static std::vector<std::string> GetEquipSlotName(const std::string& partID);
  // The distinct texts of str1 not in str2 (first occurrences, in order),
  // then those of str2 not in str1; exact comparison.
  static std::vector<std::string> StringExceptUnion(const std::vector<std::string>& str1,
                                                    const std::vector<std::string>& str2);
  // Whether some clothes record of part `type` uses the slot.
  static bool IsDelete(const std::string& slotName, const std::string& type);
  // The colour-variant record of that id, or null.
  static std::shared_ptr<clothescolorVo> EquipColor(std::string_view id);

  // Badge helpers (defined in data/badges/UtilsBadges.cpp) ---------------
  // The badge type of a clothes part name: "hair" Clothe_Hair ... "earing"
  // Clothe_Earrings; any other text Clothe_Hair.
  static RedDotType GetRedDotType(const std::string& key);
  // The new-clothes list of a part's badge type (null while never used); a
  // new empty list for any other type.
  static std::shared_ptr<std::vector<int>> GetClotheRedDotList(RedDotType type);
  // Adds the piece to (or takes one occurrence from) the part's new-clothes
  // list, then refreshes the badge type's widgets.
  static void RefreshClotheRedDot(RedDotType type, int clotheId, bool isAdd);

  // Summon draws (defined in dressing/UtilsSummon.cpp) ---------------------
  // The summoned piece of the suit whose clothes ids begin with the first
  // three characters of id: every clothes record so named is a candidate,
  // weighted by its get_percent; null when none is.
  static std::shared_ptr<ClothesVo> GetProduceEquipVo(const std::string& id);
  // r = RandomNum(0, weight); the first index whose running total of
  // wightList reaches r, else 0. So entry 0 wins 0..w0, entry i wins the
  // running total before it (exclusive) to its own (inclusive).
  static int getWeight(int weight, const std::vector<int>& wightList);
  // One of the seed's item ids, each equally likely, as its item record;
  // null when the seed lists none or the item table lacks it.
  static std::shared_ptr<ItemVo> GetProduceConstellation(const SeedVo& sdVo);
  // The hair, hat, dress and coat pieces a seed's suit prefix can give, in
  // table order (the seed shop's preview).
  static std::vector<std::shared_ptr<ClothesVo>> GetSeedShowEquip(const std::string& id);

  // Purchases (app/screens/UtilsPurchases.cpp) ----------------------------
  // Price types of the goods purchases: 1 coins, 2 diamonds, 3 a rewarded
  // video; any other buys nothing. Too few diamonds opens the
  // out-of-diamonds prompt "AlertShopYesOrNo", too few coins the question
  // whether to go to the shop; a video purchase only asks for the video
  // (the offering screen grants the goods when it hears "VideoOverUpdate").
  // Goods whose record does not exist are neither paid nor asked a video for.
  static void BuyCoinByDiamond(int diamondNum, int coinNum);
  static void BuyEquipByCurrency(int equipId, int curryType, int curryNum);
  static void BuySeedByCurrency(int seedId, int seedNum, int curryType, int curryNum);
  static void BuyMaterialByCurrency(int materialId, int materialNum, int curryType, int curryNum);
  // The coin prompt's answer: "1" opens the shop on its currency tab.
  static void diaCallback(const std::string& pArg);

  // Node tweens (defined in app/core/UtilsTweens.cpp) -----------------------
  // Canvas units in one unit of the scene's world space: the game's camera
  // shows ten world units over the 1920 units of the canvas height.
  static constexpr float WorldUnit = 192.0f;
  // Moves the node in world space to its world y - 5 units (x and z kept)
  // in 0.5 s, easing out exponentially (the moves' default).
  static void NodeTweenUp(bw::GameObject* node);
  // Moves the node to its world y + 5 units in 0.5 s with a spring easing.
  static void NodeTweenDown(bw::GameObject* node);

  // Sprites (defined in app/core/UtilsSprites.cpp) ---------------------------
  // The sprite named spriteName of the sprite atlas at atlasPath; null when
  // either is empty or the atlas or the sprite does not exist.
  static std::shared_ptr<bw::Sprite> LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName);
};
