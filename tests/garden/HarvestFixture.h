#pragma once
// The started game for the harvest and the flower pots: the hub pop-ups'
// helpers, the rookie reports with their values, and draws of the
// game's random numbers scripted in order (a draw with nothing queued
// gives the range's lowest value).
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "garden/GardenTaskHooks.h"
#include "garden/HubPopupFixture.h"

class QueuedRandom : public bw::RandomFacility {
 public:
  explicit QueuedRandom(std::shared_ptr<std::deque<int>> q) : q_(std::move(q)) {}
  std::unique_ptr<bw::Rng> Make(int32_t) override { return std::make_unique<Gen>(q_); }

 private:
  struct Gen : bw::Rng {
    explicit Gen(std::shared_ptr<std::deque<int>> q) : q(std::move(q)) {}
    int Range(int min, int maxExclusive) override {
      if (q->empty()) return min;
      const int v = q->front();
      q->pop_front();
      return std::clamp(v, min, std::max(min, maxExclusive - 1));
    }
    double Next01() override { return 0; }
    std::shared_ptr<std::deque<int>> q;
  };
  std::shared_ptr<std::deque<int>> q_;
};

class HarvestFixture : public HubPopupFixture {
 public:
  using Rookie = GardenTaskHooks::Rookie;
  HarvestFixture() {
    world().SetRandom(std::make_unique<QueuedRandom>(draws_));
    GardenTaskHooks hooks;
    hooks.rookieTask = [this](Rookie k) { reports.emplace_back(k, 0); };
    hooks.rookieTaskValue = [this](Rookie k, int v) { reports.emplace_back(k, v); };
    GardenTaskHooks::Install(std::move(hooks));
  }
  // The next draws of the game's random numbers, in order.
  void Draws(std::initializer_list<int> values) { draws_->insert(draws_->end(), values); }
  size_t DrawsLeft() const { return draws_->size(); }
  static void SetCoins(int n) {
    PlayerDataUtil::UpdateCoins(PlayerDataUtil::Coins(), false);
    PlayerDataUtil::UpdateCoins(n, true);
  }
  static void SetDiamonds(int n) {
    PlayerDataUtil::UpdateDiamont(PlayerDataUtil::Diamont(), false);
    PlayerDataUtil::UpdateDiamont(n, true);
  }
  const Event* FindEvent(const std::string& name) const {
    for (const Event& e : Events())
      if (e.name == name) return &e;
    return nullptr;
  }

  std::vector<std::pair<Rookie, int>> reports;

 private:
  std::shared_ptr<std::deque<int>> draws_ = std::make_shared<std::deque<int>>();
};
