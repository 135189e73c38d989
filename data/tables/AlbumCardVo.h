#pragma once
// One album card of an islander. Card ids are the islander id times 1000 plus 1, 2, 3 … (the quiz looks for cards 1 to 3 of an islander that way).
// Content table "Confs/fAlbumCard", grouped by friend.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class AlbumCardVo {
 public:
  int id = 0;  // "id": card id
  std::string name;  // "name": display name
  int friend_ = 0;  // "friend": islander id
  std::string cardRes;  // "cardRes": card picture, the sprite "Texture/IconUI/AlbumIcon/" followed by this name
  int unlockId = 0;  // "unlockId": item consumed to make the card
  int unlockNum = 0;  // "unlockNum": count of that item needed
  std::string cardDes;  // "cardDes": text shown when owned
  std::string cardBuff;  // "cardBuff": not used
  std::string cardFrom;  // "cardFrom": how-to-get text shown when not owned

  static TableFields<AlbumCardVo> Fields();
};

inline TableFields<AlbumCardVo> AlbumCardVo::Fields() {
  static constexpr TableField<AlbumCardVo> kFields[] = {
      {"id", &AlbumCardVo::id},
      {"name", &AlbumCardVo::name},
      {"friend", &AlbumCardVo::friend_},
      {"cardRes", &AlbumCardVo::cardRes},
      {"unlockId", &AlbumCardVo::unlockId},
      {"unlockNum", &AlbumCardVo::unlockNum},
      {"cardDes", &AlbumCardVo::cardDes},
      {"cardBuff", &AlbumCardVo::cardBuff},
      {"cardFrom", &AlbumCardVo::cardFrom},
  };
  return kFields;
}
