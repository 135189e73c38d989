/*
 * Ties the two scene-change component types to the names templates know them by.
 */
#include "app/scene/SceneScreens.h"

#include "app/scene/FullScreen.h"
#include "app/scene/WinWait.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterSceneScreens() {
  bw::ComponentRegistry::Register<WinWait>("WinWait");
  bw::ComponentRegistry::Register<FullScreen>("FullScreen");
}
