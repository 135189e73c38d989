/*
 * Wraps dlopen and dlsym so that a missing library or function is logged and remembered in the
 * object's state.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace bw {

SharedLibrary::SharedLibrary(const char* file, const char* what) : what_(what) {
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) Log::Info("no ", what_, " library: ", dlerror());
}

void* SharedLibrary::Symbol(const char* name) {
  void* fn = handle_ ? dlsym(handle_, name) : nullptr;
  // A failed open is already logged, so lookups on it stay quiet.
  if (handle_ && !fn) {
    Log::Info("the ", what_, " library lacks ", name);
    complete_ = false;
  }
  return fn;
}

}  // namespace bw
