#pragma once
// A waiting exclusive pop-up request.
#include <optional>
#include <string>

#include "engine/core/Delegate.h"

// What a pop-up hands its opener when it closes: its result text, or none
// when it was closed by its close cross or background. Bound to its opener
// like every delegate that outlives a frame: AlertCallBack(this,
// &AlertFoo::OnAnswer), or AlertCallBack::Function(owner, key, fn) for a
// function. When the owner is destroyed while the pop-up is open or still
// waiting in the queue, the pop-up opens and closes as usual and the
// callback is dropped, never called. Function(nullptr, ...) has no owner:
// only for openers that live for the whole run.
using AlertCallBack = bw::Delegate<const std::optional<std::string>&>;

struct AlertStructData {
  std::string pAlertName;
  std::string pPar;
  AlertCallBack pCloseCallBack;
  bool pIsAsync = false;  // carried along, no effect
  int priority = 0;
};
