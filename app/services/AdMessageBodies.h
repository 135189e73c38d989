#pragma once
// The advertising glue's message bodies. Listeners read them by member, so
// the member names are fixed.
#include <string>

#include "app/services/AdKeys.h"

struct VideoRewardBody {
  AdKeys key = AdKeys::Null;
  std::string Index;
};
