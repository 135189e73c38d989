#pragma once
// One style tag.
// Content table "Confs/themeTag", keyed by member name = style id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class Temetag {
 public:
  int id = 0;  // "id": style id
  std::string btnRes;  // "btnRes": tag sprite in the atlas "Texture/MainSceneUI/MainSceneUI"
  std::string name;  // "name": tag text

  static TableFields<Temetag> Fields();
};

inline TableFields<Temetag> Temetag::Fields() {
  static constexpr TableField<Temetag> kFields[] = {
      {"id", &Temetag::id},
      {"btnRes", &Temetag::btnRes},
      {"name", &Temetag::name},
  };
  return kFields;
}
