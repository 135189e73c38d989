#pragma once
// One piece of clothing. The pieces 10001 (hair), 10002 (coat) and 10003 (trousers) are the default pieces that the character wears when nothing else is worn.
// Content table "Confs/clothes", keyed by member name = the id in decimal.
#include <span>
#include <string>

#include "app/core/EnemuType.h"
#include "data/tables/TableField.h"

class ClothesVo {
 public:
  int id = 0;  // "id": clothes id
  std::string name;  // "name": display name
  std::string iconName;  // "IconName": icon sprite of the piece in the atlas "Texture/IconUI/ClothingIcon/ClothingIcon" (wardrobe cells, rewards)
  std::string clothesType;  // "clothesType": "1": the piece belongs to a suit and suitID names a SuitVo; any other text: suitID names a BrandVo
  std::string picName;  // "picName": comma list of attachment sprite names, one per entry of slotname
  int suitID = 0;  // "suitID": suit or brand id, as clothesType says
  EnemuType::ClotheQuality rank = EnemuType::ClotheQuality::Initial;  // "rank": quality
  std::string attributeID;  // "attributeID": not used
  std::string slotname;  // "slotname": comma list of skeleton slot names that the piece occupies
  int selltype = 0;  // "selltype": kind of the refund paid when the piece is received again: 1 coins, 2 diamonds
  int sellnum = 0;  // "sellnum": amount of that refund
  std::string partID;  // "partID": part name (an Equipe name)
  int get_percent = 0;  // "get_percent": weight of the piece in a summon draw
  std::string style;  // "style": comma list of style ids (keys of the style-tag table); the first two are shown as tags on the wardrobe cell; source of dicLabelClothes
  int color = 0;  // "color": 1: the piece has colour variants
  int colorget_num = 0;  // "colorget_num": not used
  std::string colorclothesID;  // "colorclothesID": comma list of the ids of its colour variants (clothescolorVo)
  std::string model_percent;  // "model_percent": not used
  int island_buytype = 0;  // "island_buytype": price kind of the piece in an islander's shop: 1 coins, 2 diamonds, 3 rewarded videos
  int island_num = 0;  // "island_num": price of the piece in an islander's shop (number of videos for kind 3)
  std::string des;  // "des": description (brand pictorial)
  std::string getdes;  // "getdes": how-to-get text (brand pictorial)
  int gettype = 0;  // "gettype": where the pictorial's get button leads: 1 the shop, 2 the blind box, 3 the magazine challenge, 4 the islanders; other values: the button does nothing

  static TableFields<ClothesVo> Fields();
};

inline TableFields<ClothesVo> ClothesVo::Fields() {
  static constexpr TableField<ClothesVo> kFields[] = {
      {"id", &ClothesVo::id},
      {"name", &ClothesVo::name},
      {"IconName", &ClothesVo::iconName},
      {"clothesType", &ClothesVo::clothesType},
      {"picName", &ClothesVo::picName},
      {"suitID", &ClothesVo::suitID},
      {"rank", &ClothesVo::rank},
      {"attributeID", &ClothesVo::attributeID},
      {"slotname", &ClothesVo::slotname},
      {"selltype", &ClothesVo::selltype},
      {"sellnum", &ClothesVo::sellnum},
      {"partID", &ClothesVo::partID},
      {"get_percent", &ClothesVo::get_percent},
      {"style", &ClothesVo::style},
      {"color", &ClothesVo::color},
      {"colorget_num", &ClothesVo::colorget_num},
      {"colorclothesID", &ClothesVo::colorclothesID},
      {"model_percent", &ClothesVo::model_percent},
      {"island_buytype", &ClothesVo::island_buytype},
      {"island_num", &ClothesVo::island_num},
      {"des", &ClothesVo::des},
      {"getdes", &ClothesVo::getdes},
      {"gettype", &ClothesVo::gettype},
  };
  return kFields;
}
