#pragma once
// Registers the harvest, flower-pot, calendar, handbook and mutation
// screens of the garden.
void RegisterHarvestScreens();
