#pragma once
// The seed bag, a panel of the garden window that slides up from the
// bottom: the player's seed stacks as cells, sorted by rank and then by
// seed id as text, filtered by the rank tabs (ALL, C, B, A, S, L, SP).
#include <memory>
#include <string>
#include <vector>

#include "app/core/Message.h"
#include "data/player/SaveTypes.h"
#include "data/player/UserSeedVo.h"
#include "engine/ui/ComponentRegistry.h"

namespace bw {
class Toggle;
class UiTemplate;
}  // namespace bw
class SeedItemScript;

class seedNodeScript : public bw::Component, public bw::ITemplateFields {
 public:
  bw::GameObject* content = nullptr;
  std::shared_ptr<const bw::UiTemplate> seedPrefab;
  bw::GameObject* RankBtnNode = nullptr;
  bw::GameObject* addSeed = nullptr;
  bw::GameObject* ScrollView = nullptr;
  std::string Rank = "ALL";

  bool isTip() const { return _isTop; }
  void isTip(bool up) { _isTop = up; }

  // The filter of each tab, by its index under RankBtnNode.
  static constexpr const char* kTabs[7] = {"ALL", "C", "B", "A", "S", "L", "SP"};
  // The bag's order: RankEnum of the stack's rank letter, then the seed id
  // compared as text.
  static std::vector<Ref<UserSeedVo>> Sorted(const std::vector<Ref<UserSeedVo>>& stacks);

  void Init();
  void showSeed(const std::string& rank);
  void changeColor();
  void UpdateAddSeedBtn();
  void OnToggleClick(bw::Toggle* toggle);
  void ShopBtnClick();
  void SelectSeed(int index);
  void removePrefab();
  void UpdateSeedInfo(const Message& message);
  SeedItemScript* GetUpdateItem(const UserSeedVo& vo) const;
  void HideView(const UserSeedVo& vo);

  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isTop = false;
  bool wired_ = false;
};
