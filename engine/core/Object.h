#pragma once
// Base of everything the engine can hand out a weak handle to. Every live
// object owns one slot of a registry; a handle is (slot, generation) and
// resolves to null as soon as the object is destroyed, so a call through a
// handle never reaches a dead object.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace bw {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t InstanceId() const { return slot_; }
  uint32_t Generation() const { return gen_; }
  // False from the moment Destroy is asked for.
  bool Alive() const { return !dead_; }

  // Makes every handle to this object resolve to null. Called by the world
  // when the object is destroyed; memory may outlive it until the frame ends.
  void MarkDead();

  // Number of live registry slots (for tests and leak checks).
  static size_t LiveCount();

 private:
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
  bool dead_ = false;
};

// Untyped weak reference.
struct ObjectRef {
  uint32_t slot = 0;
  uint32_t gen = 0;
  ObjectRef() = default;
  explicit ObjectRef(const Object* o) : slot(o ? o->InstanceId() : 0), gen(o ? o->Generation() : 0) {}
  Object* Get() const;
  bool Empty() const { return slot == 0; }
  bool operator==(const ObjectRef&) const = default;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) : ref_(static_cast<const Object*>(p)) {}  // NOLINT: implicit by design
  T* Get() const { return static_cast<T*>(ref_.Get()); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  const ObjectRef& Ref() const { return ref_; }
  bool operator==(const Weak&) const = default;

 private:
  ObjectRef ref_;
};

}  // namespace bw
