#pragma once
// Progression's part of start-up: the feature gates, the rookie tasks and
// the day-change check. Added to the start-up hooks by the composition root.
void InstallProgressionStartup();
