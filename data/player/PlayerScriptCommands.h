#pragma once
// Script commands that grant the player what no screen grants yet, so a
// script can reach a state and then play on by taps:
//   grant exp N        PlayerDataUtil.AddEXP(N)
//   grant coins N      PlayerDataUtil.UpdateCoins(N, true)
//   grant diamonds N   PlayerDataUtil.UpdateDiamont(N, true)
//   grant item ID N    PlayerDataUtil.UpdateItem(ID, N, true)
// and one that checks the state:
//   expect-player level|exp|coins|diamonds|dye N
void InstallPlayerScriptCommands();
