#pragma once
// Answers the script runner from the window manager: which screens are
// open, their roots, and opening one as an opener would (a pop-up's answer
// is recorded for "expect-result").
#include <map>
#include <optional>
#include <string>

#include "engine/ui/UiCanvas.h"

class UIScreenLocator : public bw::IScreenLocator {
 public:
  // Installs the one locator (kept for the whole run).
  static void Install();

  bool IsOpen(const std::string& name) const override;
  bw::GameObject* ScreenRoot(const std::string& name) const override;
  bool Open(const std::string& name) override { return Open(name, ""); }
  bool Open(const std::string& name, const std::string& param) override;
  std::optional<std::string> LastResult(const std::string& name) const override;

 private:
  std::map<std::string, std::optional<std::string>> results_;
};
