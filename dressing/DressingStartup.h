#pragma once
// Puts the wardrobe's manager into its slot of the start-up order: the saved
// outfits, eleventh. The composition root adds it to the start-up hooks.
void InstallDressingStartup();
