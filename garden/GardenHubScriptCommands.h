#pragma once
// Script commands of the garden hub (README, "Playing without a screen"):
// "enter-garden" goes from home to the garden as the home hub's garden
// button will; "expect-sand N" checks the sand-of-time budget in seconds;
// "expect-fairy idle" / "expect-fairy LEVEL" checks the little fairy.
void InstallGardenHubScriptCommands();
