#pragma once
// Registers the screen classes and components of the garden with
// the template loader. The composition root (app/GameSetup.cpp) adds it to
// the start-up hooks.
void RegisterGardenScreens();
