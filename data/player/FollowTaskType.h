#pragma once
// The heat of a follow task; the save file holds the numbers.
// NULL is a macro in C++, so its value is spelt NONE.

enum class FollowTaskType : int { NONE = 0, HOT = 1, BOIL = 2, BURST = 3 };
