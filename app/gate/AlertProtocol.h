#pragma once
// The user and privacy agreement. The two pages open in the browser from
// the publisher's web host (setting "protocol.host"; without it, the copies
// shipped under assets/Web/); "no" quits, "yes" accepts and goes on.
#include <string>

#include "app/ui/BaseAlert.h"

class AlertProtocol : public Kesto::UI::BaseAlert {
 public:
  void WindowStart() override;
  // The page's address: host + path, or the shipped copy.
  static std::string PageUrl(const std::string& path);

 private:
  void OnBtnYes();
};
