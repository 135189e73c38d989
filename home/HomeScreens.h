#pragma once
// Registers the screen classes and components of the home hub, the workshop, the mini game and the shops with
// the template loader. The composition root (app/GameSetup.cpp) adds it to
// the start-up hooks.
void RegisterHomeScreens();
