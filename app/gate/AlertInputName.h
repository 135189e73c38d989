#pragma once
// The choice of the character name: a random name from the name table, or
// one typed; a name with a listed word, or an empty one, is refused with a
// toast. An accepted name is saved and the game begins.
#include <string>

#include "app/ui/BaseAlert.h"

namespace bw {
class InputField;
}

class AlertInputName : public Kesto::UI::BaseAlert {
 public:
  bw::InputField* inputField = nullptr;

  void WindowStart() override;
  void OnBtnRandom();
  void OnBtnSure();
  // Going on after the first name: the services, the first analytics
  // properties, then the scene.
  void LoadGame();
  // The refusal toast for a name, or "" when it is accepted.
  static std::string CheckName(const std::string& name);
  // The current time as a file time (100 ns ticks since 1601 UTC), low 32 bits.
  static int FileTimeLow32();
};
