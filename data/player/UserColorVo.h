#pragma once
// One owned colour variant: the row id of the clothes-colour table and
// whether it is the variant worn for its clothes.

struct UserColorVo {
  int id = 0;
  bool isEquip = false;
};
