#pragma once
// The growth state of a planted plot; the save file holds the numbers.

enum class FlowerType : int { EMPTY = 0, SEED = 1, SPROUTING = 2, SEEDLING = 3, GROWUP = 4, MATURE = 5, UNLOCK = 6 };
