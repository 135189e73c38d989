#pragma once
// Script commands of the dressing folder (README, "Playing without a screen").
// Dressing the home character as the wardrobe list does:
//   wear ID       the piece's slots and pictures through the home dresser's
//                 part rules, then the gesture ("PlayPlayerSpineAnimation")
//   take-off ID   the piece off, and what the wardrobe puts back: the default
//                 of a hair, coat or trousers part, the default coat and
//                 trousers for a dress, bare limbs for a bag or shoes
// Both fail when no home character is open or the id is no clothes piece.
// What no screen of this folder's neighbours does yet, and checks:
//   summon SEED PLOT LAND       the summon result of a flower, as the garden's
//                               harvest pop-up opens it after the payment
//   summon-fail SEED PLOT LAND  the failed summon
//   blindbox CLOTHES [free]     a blind-box result
//   expect-owned ID yes|no      whether a clothes piece is owned
//   expect-guarantee SUIT N     a suit's summon guarantee counter
//   expect-worn ID yes|no       whether the saved look records that piece
//   expect-makeup face|eye|eyecolor ID   the chosen makeup
void InstallDressingScriptCommands();
