#pragma once
// Registers the scene-change screens and components (the wait screen and
// the full-screen fitter) with the template loader.
void RegisterSceneScreens();
