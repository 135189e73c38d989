#include "engine/core/Object.h"

#include <vector>

namespace bw {
namespace {
struct Slot {
  Object* obj = nullptr;
  uint32_t gen = 0;
  bool live = false;  // slot owned by an object (dead or not)
};
// Slot 0 is never used, so a zero handle is always empty.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
size_t g_live = 0;
}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (!free.empty()) {
    slot_ = free.back();
    free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& s = slots[slot_];
  s.obj = this;
  s.gen += 1;
  s.live = true;
  gen_ = s.gen;
  ++g_live;
}

Object::~Object() {
  Slot& s = Slots()[slot_];
  if (!dead_) s.gen += 1;
  s.obj = nullptr;
  s.live = false;
  FreeSlots().push_back(slot_);
  --g_live;
}

void Object::MarkDead() {
  if (dead_) return;
  dead_ = true;
  Slot& s = Slots()[slot_];
  s.obj = nullptr;
  s.gen += 1;  // old handles no longer match
}

size_t Object::LiveCount() { return g_live; }

Object* ObjectRef::Get() const {
  if (slot == 0) return nullptr;
  auto& slots = Slots();
  if (slot >= slots.size()) return nullptr;
  const Slot& s = slots[slot];
  return (s.gen == gen) ? s.obj : nullptr;
}

}  // namespace bw
