/*
 * Names the reasons for a rewarded video and the kinds of saved counter, and turns both into text.
 * SDKMgr joins a reason's text to an index to form the key of a saved count, while the counter
 * kind picks which PlayerDataUtil counter that key is added to. The functions hold no state.
 */
#pragma once
// Why a rewarded video was asked for, and which saved counter it adds to.
#include <string>

// Each enumerator needs its own case in AdKeysName below, since the text is looked up there and
// not derived from the number. Null is the idle value that SDKMgr returns to when a video closes.
enum class AdKeys : int {
  Null = 0,
  DAILY_SEED_SHOP = 1,
  DAILY_CURRENCY_SHOP = 2,
  BLINDBOX = 3,
  PLANT_VIDEO = 4,
  RESUMMON = 5,
  MAIL_SHOP = 6,
  MINI_GAME = 7,
  ACTIVITY_CHRISTMAS = 8,
  ELIMINATION_GAME = 9,
  ISLAND_LANDING = 10,
  LITTLE_FARIY_START = 11,
  LITTLE_FARIY_LEVEL_UP = 12,
  NPC_CHOOSE_TOPIC = 13,
  PROVE_FRIENDSHIP = 14,
  DAILY_STORE_SHOP = 15,
  SAND_OF_TIME = 16,
  CALLDRESS_VIDEO = 17,
  RESUMMON_SUC = 18,
  ALERT_GET_DIAMONT = 19,
  FOLLOW_PHOTO = 20,
  SEED_GIFT_BAG_A = 21,
  SEED_GIFT_BAG_B = 22,
  CLOTHING_A = 23,
  MAIL_A_CLOTHING = 24,
  MAIL_SEED = 25,
  MAIL_MATERIAL = 26,
  OFF_LINE_DOUBLE = 27,
  FLOWERPOT = 28,
  PHOTO_FRAME = 29,
  PHOTO_STICKER = 30,
  FACE_AD = 31,
  EYE_AD = 32,
  EYECOLOR_AD = 33,
};

// The enumerator name, the first part of a video counter key.
inline const char* AdKeysName(AdKeys k) {
  // The text becomes part of a saved key, so changing a string here would start a new count and
  // leave the old one unread: MAIL_SEED with index "3" counts under "MAIL_SEED_3". There is no
  // default case, which lets a compiler warn about an enumerator without a name.
  switch (k) {
    case AdKeys::Null: return "Null";
    case AdKeys::DAILY_SEED_SHOP: return "DAILY_SEED_SHOP";
    case AdKeys::DAILY_CURRENCY_SHOP: return "DAILY_CURRENCY_SHOP";
    case AdKeys::BLINDBOX: return "BLINDBOX";
    case AdKeys::PLANT_VIDEO: return "PLANT_VIDEO";
    case AdKeys::RESUMMON: return "RESUMMON";
    case AdKeys::MAIL_SHOP: return "MAIL_SHOP";
    case AdKeys::MINI_GAME: return "MINI_GAME";
    case AdKeys::ACTIVITY_CHRISTMAS: return "ACTIVITY_CHRISTMAS";
    case AdKeys::ELIMINATION_GAME: return "ELIMINATION_GAME";
    case AdKeys::ISLAND_LANDING: return "ISLAND_LANDING";
    case AdKeys::LITTLE_FARIY_START: return "LITTLE_FARIY_START";
    case AdKeys::LITTLE_FARIY_LEVEL_UP: return "LITTLE_FARIY_LEVEL_UP";
    case AdKeys::NPC_CHOOSE_TOPIC: return "NPC_CHOOSE_TOPIC";
    case AdKeys::PROVE_FRIENDSHIP: return "PROVE_FRIENDSHIP";
    case AdKeys::DAILY_STORE_SHOP: return "DAILY_STORE_SHOP";
    case AdKeys::SAND_OF_TIME: return "SAND_OF_TIME";
    case AdKeys::CALLDRESS_VIDEO: return "CALLDRESS_VIDEO";
    case AdKeys::RESUMMON_SUC: return "RESUMMON_SUC";
    case AdKeys::ALERT_GET_DIAMONT: return "ALERT_GET_DIAMONT";
    case AdKeys::FOLLOW_PHOTO: return "FOLLOW_PHOTO";
    case AdKeys::SEED_GIFT_BAG_A: return "SEED_GIFT_BAG_A";
    case AdKeys::SEED_GIFT_BAG_B: return "SEED_GIFT_BAG_B";
    case AdKeys::CLOTHING_A: return "CLOTHING_A";
    case AdKeys::MAIL_A_CLOTHING: return "MAIL_A_CLOTHING";
    case AdKeys::MAIL_SEED: return "MAIL_SEED";
    case AdKeys::MAIL_MATERIAL: return "MAIL_MATERIAL";
    case AdKeys::OFF_LINE_DOUBLE: return "OFF_LINE_DOUBLE";
    case AdKeys::FLOWERPOT: return "FLOWERPOT";
    case AdKeys::PHOTO_FRAME: return "PHOTO_FRAME";
    case AdKeys::PHOTO_STICKER: return "PHOTO_STICKER";
    case AdKeys::FACE_AD: return "FACE_AD";
    case AdKeys::EYE_AD: return "EYE_AD";
    case AdKeys::EYECOLOR_AD: return "EYECOLOR_AD";
  }
  // Reached only by a number cast to AdKeys that matches no enumerator; a key built from it would
  // start with the underscore.
  return "";
}

// NULL is a macro in C++, so the idle value is spelt NONE here; its name
// text stays "NULL".
enum class VIDEO_TYPE : int { NONE = 0, DAILY = 1, UN_RESET = 2, RESET = 3, ONCE = 4 };

// Gives the enumerator's spelling except for NONE; a value outside the enumeration gives empty
// text.
inline const char* VIDEO_TYPEName(VIDEO_TYPE t) {
  switch (t) {
    case VIDEO_TYPE::NONE: return "NULL";
    case VIDEO_TYPE::DAILY: return "DAILY";
    case VIDEO_TYPE::UN_RESET: return "UN_RESET";
    case VIDEO_TYPE::RESET: return "RESET";
    case VIDEO_TYPE::ONCE: return "ONCE";
  }
  return "";
}
