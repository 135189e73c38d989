#pragma once
// The features that open at a player level: the ids of the unlock table.
enum class UnlockType : int {
  NULL_ = 0,  // none; NULL is a macro in C++
  BlindBox = 1,
  Furnish = 2,
  Flowerpot5 = 3,
  SeedBLev = 4,
  AddressBook = 5,
  MagazineChallenge = 6,
  SeedALev = 7,
  Flowerpot6 = 8,
  Flowerpot7 = 9,
  Flowerpot8 = 10,
  ColorChallenge = 11,
  CharmChallenge = 12,
  FurnishChallenge = 13,
  LittleFairy = 14,
  MakeUp = 15,
  Photo = 16,
  Address = 17,
  PhotoAlbum = 18,
  Outfit = 19,
  Notice = 20,
  Trend = 21,
  Fans = 22,
};

inline constexpr int kUnlockTypeLast = 22;
