#pragma once
// A waiting exclusive pop-up request.
#include <functional>
#include <optional>
#include <string>

// What a pop-up hands its opener when it closes: its result text, or none
// when it was closed by its close cross or background.
using AlertCallBack = std::function<void(const std::optional<std::string>&)>;

struct AlertStructData {
  std::string pAlertName;
  std::string pPar;
  AlertCallBack pCloseCallBack;
  bool pIsAsync = false;  // carried along, no effect
  int priority = 0;
};
