#pragma once
// The home's part of start-up: the pop-up scheduler and garden-furnish
// slots and the scene "MainScene". Added to the start-up hooks by the
// composition root.
void InstallHomeStartup();
