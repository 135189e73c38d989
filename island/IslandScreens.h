#pragma once
// Registers the screen classes and components of the islanders, the feed and the photo studio with
// the template loader. The composition root (app/GameSetup.cpp) adds it to
// the start-up hooks.
void RegisterIslandScreens();
