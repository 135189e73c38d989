#pragma once
// One seed and the flower that grows from it.
// Content table "Confs/seed", keyed by member name = seed id.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class SeedVo {
 public:
  int id = 0;  // "id": seed id
  std::string name;  // "name": display name
  std::string IconRes;  // "ICONres": seed icon sprite in the atlas "Texture/IconUI/SeedIconUI/SeedIconUI"
  std::string Pic_id;  // "Pic_id": key of the seed's growth pictures in the picture table
  int rank = 0;  // "rank": rank 1 to 6 (RankEnum C to L)
  int bio = 0;  // "bio": not used
  int bio_rate = 0;  // "bio_rate": chance in percent that the plant mutates during growth
  std::string bioID;  // "bioID": seed id that a mutation turns the plant into
  int buy_level = 0;  // "buy_level": not used
  int price_type = 0;  // "price_type": seed-shop price kind: 2 coins, any other value diamonds (the seed shop's own numbering; the islander shop counts 1 coins, 2 diamonds)
  int price_num = 0;  // "price_num": shop price
  int price_type2 = 0;  // "price_type2": not used
  int price_num2 = 0;  // "price_num2": not used
  int friendG_num = 0;  // "friendG_num": not used
  int friendV_num = 0;  // "friendV_num": not used
  int growTime = 0;  // "growtime": seconds of one growth period
  int rewardEXP = 0;  // "rewardEXP": experience collected at the end of a period
  int rewardCoins = 0;  // "rewardCOIN": coins collected at the end of a period
  int sum_coins = 0;  // "sum_coin": coin price of one summon from the mature flower
  int sum_gem = 0;  // "sum_gem": diamond price of one summon
  int coin_rate = 0;  // "coin_rate": chance in percent that a coin summon succeeds
  int sum_type = 0;  // "sum_type": not used
  std::vector<int> itemID;  // "itemID": item ids of which a rank-5 flower's summon gives one
  std::string clothesID;  // "clothesID": three-character prefix of the clothes ids that the flower summons
  std::string seed_des;  // "seed_des": description in the seed's detail view
  std::string handbook_des;  // "handbook_des": description in the flower pictorial
  std::string seed_time;  // "seed_time": comma list of the flower's own seasons, numbered 1 Spring to 4 Winter (the EnemuType.Season value plus one); in them its growth periods are shorter (garden)
  std::string season_words;  // "season_words": season text in the seed's detail view

  static TableFields<SeedVo> Fields();
};

inline TableFields<SeedVo> SeedVo::Fields() {
  static constexpr TableField<SeedVo> kFields[] = {
      {"id", &SeedVo::id},
      {"name", &SeedVo::name},
      {"ICONres", &SeedVo::IconRes},
      {"Pic_id", &SeedVo::Pic_id},
      {"rank", &SeedVo::rank},
      {"bio", &SeedVo::bio},
      {"bio_rate", &SeedVo::bio_rate},
      {"bioID", &SeedVo::bioID},
      {"buy_level", &SeedVo::buy_level},
      {"price_type", &SeedVo::price_type},
      {"price_num", &SeedVo::price_num},
      {"price_type2", &SeedVo::price_type2},
      {"price_num2", &SeedVo::price_num2},
      {"friendG_num", &SeedVo::friendG_num},
      {"friendV_num", &SeedVo::friendV_num},
      {"growtime", &SeedVo::growTime},
      {"rewardEXP", &SeedVo::rewardEXP},
      {"rewardCOIN", &SeedVo::rewardCoins},
      {"sum_coin", &SeedVo::sum_coins},
      {"sum_gem", &SeedVo::sum_gem},
      {"coin_rate", &SeedVo::coin_rate},
      {"sum_type", &SeedVo::sum_type},
      {"itemID", &SeedVo::itemID},
      {"clothesID", &SeedVo::clothesID},
      {"seed_des", &SeedVo::seed_des},
      {"handbook_des", &SeedVo::handbook_des},
      {"seed_time", &SeedVo::seed_time},
      {"season_words", &SeedVo::season_words},
  };
  return kFields;
}
