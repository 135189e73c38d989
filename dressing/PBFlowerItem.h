#pragma once
// A flower's cell in the pictorial book: name, rank and, once a flower of
// that seed was obtained, its picture; otherwise a lock. A click on an
// obtained flower opens "AlertFlowerPictorial" with the seed id.
#include <memory>

#include "engine/core/GameObject.h"

class SeedVo;

class PBFlowerItem : public bw::Component {
 public:
  std::shared_ptr<SeedVo> seedVo;
  int num = 0;

  void init(const std::shared_ptr<SeedVo>& seed);
  // The number of flowers of that seed obtained (0 when none).
  static int FlowerCount(int seedId);

 private:
  void OnClick();
  bool wired_ = false;
};
