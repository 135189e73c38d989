#include "data/badges/RedDotDate.h"

#include "engine/core/Singletons.h"

RedDotDate& RedDotDate::Instance() { return bw::PureSingleton<RedDotDate>::Instance(); }

// The flags read from the player state are set in data/player/RedDotDateFlags.cpp.
