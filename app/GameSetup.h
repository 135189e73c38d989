#pragma once
// The composition root: the one place that knows every folder. It installs
// the hooks through which the lower layers call up (the player store's) and
// adds each feature folder's registration to the entry's start-up hooks.
// Called once by main before the entry is made (and by tests that want the
// whole game wired).
void InstallGame();
