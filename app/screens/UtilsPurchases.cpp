// The purchase flows of the shops: the coin exchange and the goods bought
// for coins, diamonds or a rewarded video.
#include <functional>

#include "app/core/MessageCenter.h"
#include "app/core/Tips.h"
#include "app/core/Utils.h"
#include "app/services/SDKMgr.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/RankEnum.h"
#include "data/tables/SeedVo.h"
#include "engine/core/Log.h"

namespace {

using Core::Managers::UIMgr;

enum PriceType { kCoins = 1, kDiamonds = 2, kVideo = 3 };

// What differs between the three goods flows.
struct Goods {
  std::string id;                 // the goods id as text (the video's index)
  std::function<bool()> exists;   // its record can be found
  std::function<void()> grant;    // gives it to the player
  std::string reward;             // the reward string of "AlertGet"
  const char* diamondReason;
  const char* coinReason;
};

// The coin prompt's close callback; the cross answers nothing.
void CoinPromptAnswer(const std::optional<std::string>& answer) {
  if (answer) Utils::diaCallback(*answer);
}

// A spend with its analytics event: the balance before, the spend, and
// "<gem|gold>_consume" when it went through.
bool Spend(bool diamonds, int price, const char* reason) {
  int before = diamonds ? PlayerDataUtil::Diamont() : PlayerDataUtil::Coins();
  bool ok = diamonds ? PlayerDataUtil::UpdateDiamont(price, false) : PlayerDataUtil::UpdateCoins(price, false);
  if (!ok) return false;
  std::string p = diamonds ? "gem" : "gold";
  TAMgr::Instance().Track(p + "_consume", {{p + "_consume_amount", int64_t{price}},
                                           {p + "_change_before", int64_t{before}},
                                           {p + "_change_after", int64_t{before} - price},
                                           {"reason", std::string(reason)}});
  return true;
}

void Buy(const Goods& goods, int curryType, int curryNum) {
  if (curryType == kDiamonds && PlayerDataUtil::Diamont() < curryNum) {
    UIMgr::g_Ins().ShowAlert("AlertShopYesOrNo", "看视频免费获得一大箱钻石");
    return;
  }
  if (curryType == kCoins && PlayerDataUtil::Coins() < curryNum) {
    UIMgr::g_Ins().ShowAlert("AlertYesOrNo", "金币不足,前往商店？", AlertCallBack(&CoinPromptAnswer));
    return;
  }
  // Checked before anything is paid: goods that do not exist cannot be given.
  if (!goods.exists()) {
    bw::Log::Error("purchase of goods ", goods.id, " that have no record; nothing paid");
    return;
  }
  if (curryType == kVideo) {
    if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::MAIL_A_CLOTHING, VIDEO_TYPE::ONCE, goods.id);
    return;
  }
  if (curryType != kDiamonds && curryType != kCoins) return;
  bool diamonds = curryType == kDiamonds;
  if (!Spend(diamonds, curryNum, diamonds ? goods.diamondReason : goods.coinReason)) return;
  goods.grant();
  UIMgr::g_Ins().ShowAlert("AlertGet", goods.reward);
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_EQUIP_BUY);
}

}  // namespace

void Utils::BuyCoinByDiamond(int diamondNum, int coinNum) {
  if (PlayerDataUtil::Diamont() < diamondNum) {
    Tips::Show("钻石不足");
    return;
  }
  if (!Spend(true, diamondNum, "钻石兑换金币")) return;
  PlayerDataUtil::UpdateCoins(coinNum, true);
  UIMgr::g_Ins().ShowAlert("AlertGet", "reward_coin+" + std::to_string(coinNum));
}

void Utils::BuyEquipByCurrency(int equipId, int curryType, int curryNum) {
  std::string id = std::to_string(equipId);
  Goods g{id,
          [id] { return EquipData(id) != nullptr; },
          [id] {
            auto vo = EquipData(id);
            PlayerDataUtil::UpdateEquip(static_cast<Equipe>(Get_Type(vo->partID)), vo->iconName, id);
          },
          "reward_clothes+" + id,
          "岛民处钻石购买装备",
          "岛民处购买装备"};
  Buy(g, curryType, curryNum);
}

void Utils::BuySeedByCurrency(int seedId, int seedNum, int curryType, int curryNum) {
  std::string id = std::to_string(seedId);
  Goods g{id,
          [id] { return SeedData(id) != nullptr; },
          [id, seedNum] {
            auto vo = SeedData(id);
            PlayerDataUtil::UpdateUserSeed(id, std::string(RankEnumName(static_cast<RankEnum>(GetRank(vo->rank)))),
                                           seedNum, "", true);
          },
          "reward_seeds+" + id + "_" + std::to_string(seedNum),
          "岛民处钻石购买种子",
          "岛民处购买种子"};
  Buy(g, curryType, curryNum);
}

void Utils::BuyMaterialByCurrency(int materialId, int materialNum, int curryType, int curryNum) {
  std::string id = std::to_string(materialId);
  Goods g{id,
          [] { return true; },  // every id has a kind
          [materialId, materialNum] { PlayerDataUtil::UpdateMaterial(GetMaterialType(materialId), materialNum, true); },
          "reward_material+" + id + "_" + std::to_string(materialNum),
          "岛民处钻石购买材料",
          "岛民处购买材料"};
  Buy(g, curryType, curryNum);
}

void Utils::diaCallback(const std::string& pArg) {
  if (pArg == "1") UIMgr::g_Ins().ShowAlert("AlertShopView", "currency");
}
