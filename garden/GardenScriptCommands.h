#pragma once
// Script commands of the garden (README, "Playing without a screen"):
//   expect-plot KEY STATE STAGE   the open garden's plot of that key is in
//                                 that growth state (EMPTY ... MATURE,
//                                 UNLOCK) and stage (NULL, TIMEING, ...)
//   expect-seeds ID N             the seed bag holds N seeds of that seed
//   rolls N ...                   the next draws of the game's random
//                                 numbers give these values, in order
//                                 (each kept within the range drawn from)
void InstallGardenScriptCommands();
