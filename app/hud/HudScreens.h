#pragma once
// Registers the HUD's screen classes and components (the top bar, the
// fold-out menu nodes, the profile pop-up) with the template loader. The
// shell's registration (app/AppScreens.cpp) calls it.
void RegisterHudScreens();
