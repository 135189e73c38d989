#pragma once
// Registers the game's screen classes and components with the template
// loader, so templates can name them. Called once at start-up (and by tests
// that build screens from templates).
void RegisterGameScreens();
