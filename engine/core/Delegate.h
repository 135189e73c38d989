#pragma once
// A callable bound to a target object and a method, with identity and
// liveness. Two delegates are equal when they name the same target and the
// same method (or the same key, for function delegates). A delegate whose
// target is an engine Object that has been destroyed is dead and is never
// called.
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace bw {

template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  // Bound to target->method.
  template <class T>
  Delegate(T* target, void (T::*method)(Args...)) : target_(target), methodType_(&typeid(method)) {
    static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
    std::memcpy(method_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<Object, T>) {
      owner_ = ObjectRef(static_cast<const Object*>(target));
      owned_ = target != nullptr;
    }
    if (target) fn_ = [target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); };
  }

  // A function with an owner (may be null) and an identity key; equal
  // delegates share owner and key.
  static Delegate Function(const Object* owner, const void* key, std::function<void(Args...)> fn) {
    Delegate d;
    d.target_ = owner ? static_cast<const void*>(owner) : key;
    d.key_ = key;
    d.owner_ = ObjectRef(owner);
    d.owned_ = owner != nullptr;
    d.fn_ = std::move(fn);
    return d;
  }
  // A free function with no owner, identified by the function itself.
  Delegate(void (*fn)(Args...)) : target_(reinterpret_cast<const void*>(fn)), key_(target_) {  // NOLINT
    if (fn) fn_ = fn;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  // False once an owning engine object has been destroyed.
  bool Alive() const { return fn_ && (!owned_ || owner_.Get() != nullptr); }
  const void* Target() const { return target_; }

  // Calls when alive; returns whether it called.
  bool operator()(Args... a) const {
    if (!Alive()) return false;
    fn_(std::forward<Args>(a)...);
    return true;
  }

  bool operator==(const Delegate& o) const {
    if (target_ != o.target_ || key_ != o.key_) return false;
    if ((methodType_ == nullptr) != (o.methodType_ == nullptr)) return false;
    if (methodType_ && *methodType_ != *o.methodType_) return false;
    return method_ == o.method_;
  }

 private:
  const void* target_ = nullptr;
  const void* key_ = nullptr;
  const std::type_info* methodType_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method_{};
  ObjectRef owner_;
  bool owned_ = false;
  std::function<void(Args...)> fn_;
};

}  // namespace bw
