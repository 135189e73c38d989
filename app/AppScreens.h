#pragma once
// Registers the shell's screen classes and components (app/ and its
// sub-folders) with the template loader, so templates can name them. Called
// once at start-up by GameEnter (and by tests that build screens from
// templates). Every feature folder has its own Register<Folder>Screens().
void RegisterAppScreens();
