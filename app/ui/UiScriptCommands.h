#pragma once
// Script commands that look at the objects of open screens:
//   expect-shown SCREEN/PATH     the object is shown: active with its parents,
//                                its picture or text (if any) switched on
//   expect-hidden SCREEN/PATH    the object exists and is hidden
//   expect-width SCREEN/PATH N   its width is N canvas units (within 1)
void InstallUiScriptCommands();
