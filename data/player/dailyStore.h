#pragma once
// One slot of today's seed store: row id of the daily-store table, the seed
// drawn for today, seeds granted, how it is claimed (1 free, otherwise by
// rewarded video) and the amount taken so far.

struct dailyStore {
  int id = 0;
  int seedID = 0;
  int num = 0;
  int buyType = 0;
  int priceNum = 0;
};
