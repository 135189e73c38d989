#pragma once
// The islands' part of start-up: the islander and feed managers' slots.
// Added to the start-up hooks by the composition root.
void InstallIslandStartup();
