#pragma once
// A suit's cell in the pictorial book: its quality, name and icon, "已集齐"
// with the crown when every piece is owned, "收集中" with the owned count
// otherwise, a lock while none is owned. A click on a suit with an owned
// piece opens its page "AlertSuitPictorial".
#include <memory>

#include "engine/core/GameObject.h"

class SuitVo;

class PBClotheItem : public bw::Component {
 public:
  std::shared_ptr<SuitVo> suitVo;
  int haveNum = 0;

  void init(const std::shared_ptr<SuitVo>& suit);
  // The pieces of the suit that the player owns.
  static int OwnedCount(const SuitVo& suit);

 private:
  void OnClick();
  bool wired_ = false;
};
