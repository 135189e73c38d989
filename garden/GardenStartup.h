#pragma once
// The garden's part of start-up: its managers' slots (little fairy, sand of
// time, flower pots) and the scene "GrowFlowersScene". Added to the
// start-up hooks by the composition root.
void InstallGardenStartup();
