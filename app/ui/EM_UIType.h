#pragma once
// The layer a screen request goes to.
enum class EM_UIType : int { windows = 0, alert = 1, tips = 2, comPart = 3 };
