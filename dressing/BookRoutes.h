#pragma once
// Where the book's get buttons lead: a screen opened by name behind a
// feature's level gate.
#include "data/tables/UnlockType.h"

namespace BookRoutes {

// Opens the screen by name; with a gate, only once the player's level has
// reached the gate's level, else the toast "功能未解锁" and nothing opens.
void Open(const char* screen, UnlockType gate = UnlockType::NULL_);

}  // namespace BookRoutes
