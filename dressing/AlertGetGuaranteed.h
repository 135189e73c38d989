#pragma once
// The guaranteed piece: shows what the suit's guarantee just granted (the
// caller granted it). Its parameter is a reward string; only the entries of
// gems, coins, clothes, seeds, materials and items get a cell.
#include <string>

#include "app/screens/AlertGet.h"

class AlertGetGuaranteed : public AlertGet {
 public:
  // The entries of the reward string this pop-up shows, in order.
  static std::string ShownEntries(const std::string& rewards);

  void WindowStart() override;
};
