#pragma once
// The pop-up of newly opened features: one cell per unlock id of its
// parameter (a comma list) with the feature's name and icon.
#include <memory>

#include "app/ui/BaseAlert.h"

namespace bw {
class UiTemplate;
}

class AlertUnlock : public Kesto::UI::BaseAlert {
 public:
  std::shared_ptr<const bw::UiTemplate> iconPrefab;

  // The sprite atlas of a feature's icon: flower pots in the garden atlas,
  // seed ranks in the seed-icon atlas, the rest in the menu atlas.
  static const char* IconAtlas(int id);

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;

 protected:
  void OnDestroy() override;
};
