#pragma once
// Puts the local ad service's videos and native ads on screen
// (TipsAdVideo, TipsAdNative). Called at start-up, after the screens are
// registered; does nothing when another ad service is installed.
void InstallAdScreens();
