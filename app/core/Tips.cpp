/*
 * Sends each toast text to one replaceable callback, or to the log when none is set; the callback
 * sits in a function-local static that a reset clears.
 */
#include "app/core/Tips.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace {
std::function<void(const std::string&)>& Slot() {
  static std::function<void(const std::string&)> s;
  static bool registered = [] {
    bw::Resets::Register([] { s = nullptr; });
    return true;
  }();
  (void)registered;
  return s;
}
}  // namespace

void Tips::Show(const std::string& text) {
  if (Slot())
    Slot()(text);
  else
    bw::Log::Info("toast: ", text);
}

void Tips::Install(std::function<void(const std::string&)> show) { Slot() = std::move(show); }
