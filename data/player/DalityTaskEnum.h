#pragma once
// The daily-task ids that features count.
enum class DalityTaskEnum : int { PLANT = 1, CALL = 2, VIDEOS = 3, RENOVATION = 4, CHANGEEQUIP = 5, WEARANDMATCH = 6, HIRE = 7 };
