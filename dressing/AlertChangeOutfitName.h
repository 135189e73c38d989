#pragma once
// Renames one saved outfit: opened with the outfit's key as its parameter.
// The typed name is refused when it holds a listed word or is empty (a
// single blank counts as empty); an accepted name is stored and the
// manager's "OutfitChangeName" closes the pop-up.
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

namespace bw {
class InputField;
}

class AlertChangeOutfitName : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertChangeOutfitName";

  bw::InputField* inputField = nullptr;
  bw::GameObject* btnSure = nullptr;
  int key = 0;

  void WindowStart() override;

  // The toast that refuses this name, or "" when it is accepted.
  static std::string Refusal(const std::string& name);

 protected:
  void OnDestroy() override;

 private:
  void OnSure();
  void OnChangeName(const Message& m);
};
