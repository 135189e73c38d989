#pragma once
// What a planted plot waits for; the save file holds the numbers.
// NULL is a macro in C++, so its value is spelt NONE.

enum class StageTyope : int { NONE = 0, TIMEING = 1, WATERING = 2, REAPCOINS = 3, HARVEST = 4 };
