#pragma once
// One album badge of an islander.
// Content table "Confs/fAlbumBadge", grouped by friend.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class AlbumBadgeVo {
 public:
  int id = 0;  // "id": badge id
  std::string name;  // "name": display name
  int friend_ = 0;  // "friend": islander id
  std::string badgeRes;  // "badgeRes": badge picture, the sprite "Texture/IconUI/AlbumIcon/" followed by this name
  std::string badgeDes;  // "badgeDes": text shown when owned
  std::string badgeFrom;  // "badgeFrom": how-to-get text shown when not owned

  static TableFields<AlbumBadgeVo> Fields();
};

inline TableFields<AlbumBadgeVo> AlbumBadgeVo::Fields() {
  static constexpr TableField<AlbumBadgeVo> kFields[] = {
      {"id", &AlbumBadgeVo::id},
      {"name", &AlbumBadgeVo::name},
      {"friend", &AlbumBadgeVo::friend_},
      {"badgeRes", &AlbumBadgeVo::badgeRes},
      {"badgeDes", &AlbumBadgeVo::badgeDes},
      {"badgeFrom", &AlbumBadgeVo::badgeFrom},
  };
  return kFields;
}
