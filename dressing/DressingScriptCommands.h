#pragma once
// Script commands that dress the home character as the wardrobe list will,
// so a script can put a piece on before the list exists:
//   wear ID       the piece's slots and pictures through the home dresser's
//                 part rules, then the gesture ("PlayPlayerSpineAnimation")
//   take-off ID   the piece off, and what the wardrobe puts back: the default
//                 of a hair, coat or trousers part, the default coat and
//                 trousers for a dress, bare limbs for a bag or shoes
// Both fail when no home character is open or the id is no clothes piece.
void InstallDressingScriptCommands();
