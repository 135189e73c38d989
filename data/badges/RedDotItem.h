#pragma once
// A badge widget: shows its dot object while any of its badge types'
// conditions holds. Widgets from a screen template name their types there
// and register when they start; widgets built in code call InitRedDot (a
// wardrobe part tab) or InitRedDotClothe (a wardrobe cell) instead. A
// feature gate (UnlockType) that is still closed hides the dot; a wardrobe
// cell shows it only while its piece is in its part's new-clothes list.
#include <memory>
#include <vector>

#include "data/badges/RedDotType.h"
#include "data/tables/UnlockType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRegistry.h"

class RedDotItem : public bw::Component, public bw::ITemplateFields {
 public:
  bw::GameObject* Go_RedDot = nullptr;
  std::vector<RedDotType> redDotTypes;
  UnlockType unlockType = UnlockType::NULL_;
  int clotheId = 0;
  bool bCachedRedDot = false;

  void InitRedDot(const std::vector<RedDotType>& types);
  void InitRedDotClothe(const std::vector<RedDotType>& types, int id);
  // The cell became the highlighted piece: one occurrence of it leaves its
  // part's list and the dot goes.
  void Click();
  const std::vector<RedDotType>& GetRedDotTypes() const { return redDotTypes; }
  void SetData(bool bRedDot, bool bForceRefresh);

  // Whether a feature gate is still closed for the player (defined beside
  // the player state, data/player/RedDotDateFlags.cpp).
  static bool GateClosed(UnlockType type);
  // Registers the component with the template loader (start-up).
  static void Register();

  // Template fields: "Go_RedDot" (ref), "redDotTypes" (names or numbers),
  // "UnlockType" (number), "clotheId".
  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  std::unique_ptr<bw::Component> Clone() const override;
  void RemapAfterClone(const bw::CloneMap& map) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(bool on);
  void RegisterOnce();
  bool registered_ = false;
};
