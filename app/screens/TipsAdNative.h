#pragma once
// The native (feed) ad of the local ad service, drawn into the layout the
// game asked for: the whole ad's box in screen pixels from the top-left,
// the logo, app icon, title, description, main image and call-to-action
// boxes inside it, and the dislike cross that dismisses it. Parameter: the
// placement.
#include <string>

#include "app/ui/BaseTips.h"
#include "engine/services/Ads.h"

class TipsAdNative : public Kesto::UI::BaseTips {
 public:
  void WindowStart() override;
  void ShowNewInfo(const std::string& pPar) override;

  static void Present(const std::string& placement, const bw::NativeLayout& layout);
  static void Hide(const std::string& placement);

  // Lays the boxes out for a screen of the reference canvas's size.
  void Apply(const bw::NativeLayout& layout);

 private:
  void Dismiss();
  std::string placement_;
};
