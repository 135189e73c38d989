/*
 * Ties five progression component classes to string keys in ComponentRegistry. Each key equals its
 * class name but is a plain literal, so renaming a class leaves its key as it was.
 */
#include "progression/ProgressionScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "progression/AlertLevelUp.h"
#include "progression/AlertLoginGuid.h"
#include "progression/AlertUnlock.h"
#include "progression/GuiTaskPrefabScript.h"
#include "progression/LevelScript.h"

void RegisterProgressionScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<AlertLevelUp>("AlertLevelUp");
  ComponentRegistry::Register<AlertUnlock>("AlertUnlock");
  ComponentRegistry::Register<AlertLoginGuid>("AlertLoginGuid");
  ComponentRegistry::Register<LevelScript>("LevelScript");
  ComponentRegistry::Register<GuiTaskPrefabScript>("GuiTaskPrefabScript");
}
