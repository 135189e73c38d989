#pragma once
// Loads the content tables under "Confs/" into JsonDic, once, at start-up.
// Each table is read through the field list of its record type; the read
// rules for texts, numbers, lists, quality letters and points are the same
// for every table (see docs/CONTENT.md).
//
// A table whose asset is missing stays empty. A malformed table (unreadable
// JSON, a repeated int or text key, a missing or bad list or point field, a
// clothes record without a part or a valid style list) fails the load with
// one message naming the asset, the record and the field.
#include <string>
#include <string_view>
#include <vector>

#include "app/core/EnemuType.h"

class JsonUtils {
 public:
  // The value is the load order.
  enum class DataType : int {
    PARTS = 0,
    CLOTHES = 1,
    LABELCLOTHES = 2,
    LAND = 3,
    SEED = 4,
    PICICON = 5,
    FRIEND = 6,
    TEMETAG = 7,
    BLINDBOX = 8,
    DAILYTASK = 9,
    ACHIEVEMENT = 10,
    COLTHESCOLOR = 11,
    MATERIAL = 12,
    ROOM = 13,
    FURNITURE = 14,
    PLEVEL = 15,
    DAILYSTORE = 16,
    COINSTORE = 17,
    CHALLENGELEVEL = 18,
    CHALLENGESTORY = 19,
    GIFT = 20,
    SIGN = 21,
    NAME = 22,
    SUIT = 23,
    GUID = 24,
    UNLOCK = 25,
    PHOTOFRAME = 26,
    PHOTOSTICKERS = 27,
    TOTARGET = 28,
    CHALLENGECHARM = 29,
    BRAND = 30,
    ITEM = 31,
    ALBUMBADGE = 32,
    ALBUMCARDl = 33,
    FACE = 34,
    EYES = 35,
    LITTLEFAIRY = 36,
    NPCTALK = 37,
    NPCLONGTALK = 38,
    TIMEMACHINE = 39,
    NPCSTROY = 40,
    ROOKIEREWARD = 41,
    ROOKIETASK = 42,
    FLOWERPOT = 43,
    SEEDMATERIAL = 44,
    MAKE = 45,
    FOLLOW = 46,
    FOLLOWTASK = 47,
    FOLLOWTAG = 48,
    CODE = 49,
  };
  static constexpr int kDataTypeCount = 50;

  // Loads every table in DataType order. The first failure ends the load
  // (the later tables stay empty), is logged and is put into *error; the
  // caller then stops start-up. True when every table loaded.
  static bool LoadAllData(std::string* error = nullptr);
  // Loads one table; a value outside 0 to 49 does nothing and succeeds.
  static bool LoadData(DataType dataType, std::string* error = nullptr);

  // A comma list of quality letters; "" gives an empty list.
  static std::vector<EnemuType::ClotheQuality> transClotheQualities(std::string_view clothe);

 private:
  static bool LoaderPartsJson(std::string_view path, std::string* error);
  static bool LoaderClothesJson(std::string_view path, std::string* error);
  static bool LoaderLabelClothesJson(std::string* error);
  static bool LoaderLandJson(std::string_view path, std::string* error);
  static bool LoaderSeedJson(std::string_view path, std::string* error);
  static bool LoaderPicIcon(std::string_view path, std::string* error);
  static bool LoaderIslanderJson(std::string_view path, std::string* error);
  static bool LoaderTemeTagJson(std::string_view path, std::string* error);
  static bool LoaderBlindBoxJson(std::string_view path, std::string* error);
  static bool LoaderDailyTaskJson(std::string_view path, std::string* error);
  static bool LoaderAchievementJson(std::string_view path, std::string* error);
  static bool LoadeColthesColorJson(std::string_view path, std::string* error);
  static bool LoaderFriend4StoreJson(std::string_view path, std::string* error);
  static bool LoaderRoomJson(std::string_view path, std::string* error);
  static bool LoaderFurnitureJson(std::string_view path, std::string* error);
  static bool LoaderLevelJson(std::string_view path, std::string* error);
  static bool LoaderDailyStoreJson(std::string_view path, std::string* error);
  static bool LoaderCoinStoreJson(std::string_view path, std::string* error);
  static bool LoaderChallengeLevelJson(std::string_view path, std::string* error);
  static bool LoaderChallengeStoryJson(std::string_view path, std::string* error);
  static bool LoaderGiftJson(std::string_view path, std::string* error);
  static bool LoaderSignJson(std::string_view path, std::string* error);
  static bool LoaderNameJson(std::string_view path, std::string* error);
  static bool LoaderSuitJson(std::string_view path, std::string* error);
  static bool LoaderGuidJson(std::string_view path, std::string* error);
  static bool LoaderUnlockJson(std::string_view path, std::string* error);
  static bool LoaderPhotoFrameJson(std::string_view path, std::string* error);
  static bool LoaderPhotoStickersJson(std::string_view path, std::string* error);
  static bool LoaderToTargetJson(std::string_view path, std::string* error);
  static bool LoaderChallengeCharmJson(std::string_view path, std::string* error);
  static bool LoaderBrandJson(std::string_view path, std::string* error);
  static bool LoaderItemJson(std::string_view path, std::string* error);
  static bool LoaderAlbumBadgeJson(std::string_view path, std::string* error);
  static bool LoaderAlbumCardJson(std::string_view path, std::string* error);
  static bool LoaderFaceJson(std::string_view path, std::string* error);
  static bool LoaderEyeJson(std::string_view path, std::string* error);
  static bool LoaderLittleFairyJson(std::string_view path, std::string* error);
  static bool LoaderNpcTalkJson(std::string_view path, std::string* error);
  static bool LoaderNpcLongTalkJson(std::string_view path, std::string* error);
  static bool TimemachineJson(std::string_view path, std::string* error);
  static bool LoaderNpcStoryJson(std::string_view path, std::string* error);
  static bool RookieRewardJson(std::string_view path, std::string* error);
  static bool RookieTaskJson(std::string_view path, std::string* error);
  static bool FlowerPotJson(std::string_view path, std::string* error);
  static bool SeedMaterialJson(std::string_view path, std::string* error);
  static bool MakeJson(std::string_view path, std::string* error);
  static bool FollowJson(std::string_view path, std::string* error);
  static bool FollowTaskJson(std::string_view path, std::string* error);
  static bool FollowTagJson(std::string_view path, std::string* error);
  static bool CodeJson(std::string_view path, std::string* error);
};
