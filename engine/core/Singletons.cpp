#include "engine/core/Singletons.h"

#include <vector>

namespace bw {
namespace {
std::vector<std::function<void()>>& List() {
  static std::vector<std::function<void()>> l;
  return l;
}
}  // namespace

void Resets::Register(std::function<void()> reset) { List().push_back(std::move(reset)); }

void Resets::ResetAll() {
  // Latest first: later stores may lean on earlier ones while resetting.
  auto& l = List();
  for (size_t i = l.size(); i-- > 0;) l[i]();
}

}  // namespace bw
