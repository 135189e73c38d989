/*
 * Builds the message constants and the set of texts that IsKnown accepts from one macro list. The
 * class expands the list into one string constant per entry, and MessageName.cpp expands it again
 * into the array that IsKnown searches, so an entry added to the list reaches both without a
 * further edit. The list macro stays defined after the class for that second expansion, while the
 * small macro that shapes the constants is undefined straight after use. There is no run-time
 * state and no order of calls to keep: the catalogue is fixed at compile time.
 */
#pragma once
// The catalogue of message names. Senders and listeners always use these
// constants (MessageName::UPDATE_FOLLOW_NAME), never a text of their own;
// the text is what travels on the bus. A new message gets its line here:
// the constant's name, then its text. A debug build logs every name that
// the bus sees and this list lacks, at registration and at send.
#include <string_view>

// The whole list is one logical line: each line but the last ends in a backslash with nothing
// after it, so an entry added at the end needs a backslash put on the entry before it. A //
// comment inside the list would swallow the entries after it, because lines are joined before
// comments are removed. X gets an identifier and a string literal, and nothing separates the
// calls, so the macro passed in must bring its own comma or semicolon. Two entries with the same
// constant fail to compile; two with the same text do compile, and then both constants stand for
// one message.
#define BLOOMWEAR_MESSAGE_NAMES(X)                                    \
  X(On_Application_Pause, "OnApplicationPause")                       \
  X(CHANGE_EQUIP, "ChangeEquip")                                      \
  X(FLOWER_STATE, "FlowerState")                                      \
  X(CREATER_SEED, "CreaterSeed")                                      \
  X(REMOVE_SEED, "RemoveSeed")                                        \
  X(MOVE_SEED, "MoveSeed")                                            \
  X(FLOWER_REWARD_COINS, "FlowerRewardCoins")                         \
  X(GET_REWARD_COINS, "GetRewardCoins")                               \
  X(FLOWER_WATERING, "FlowerWatering")                                \
  X(FLOWER_TIMING, "FlowerTiming")                                    \
  X(RESET_FLOWER, "ResetFlower")                                      \
  X(TWEEN_MOVE_DOWN_NODE, "TweenMoveDownNode")                        \
  X(PLAY_PLAYER_SPINE_ANIMATION, "PlayPlayerSpineAnimation")          \
  X(UPDATE_LEVEL_MONEY, "UpdateLevelMoney")                           \
  X(CHANGE_TIME_TYPE, "ChangeTimeType")                               \
  X(CHANGE_TIME_TYPE_BY_GROW, "ChangeTimeTypeByGrwo")                 \
  X(CHANGE_DAY_WEEK, "ChangeDayAndWeek")                              \
  X(CHANGE_SEASON, "ChangeSeason")                                    \
  X(UPDATE_SHOP_SEED_SELECT, "UpdateShopSeedSelect")                  \
  X(UPDATE_USER_SEED_COUNT, "UpdateUserSeedCount")                    \
  X(REDUCE_SEED_COUNT, "ReduceSeedCount")                             \
  X(OPEN_TIMER, "Open_Timer")                                         \
  X(UPDATE_SEEF_OPEN_TIMER, "UpdateSeedOpenTime")                     \
  X(UPDATE_FLOWER_TYPE, "UpdateFlowerIconType")                       \
  X(UPDATE_FLOWER_INFO, "UpdateFlowerInfo")                           \
  X(UPDATE_EQUIP_BUY, "UpdateEquipBuy")                               \
  X(UPDATE_EQUIP_BUY_REFRESH, "UpdateEquipBuyRefresh")                \
  X(UPDATE_ISLANDER_FAVOUR, "UpdateIslanderFavour")                   \
  X(UPDATE_LANDING_SHOP, "UpdateLandingShop")                         \
  X(SELECT_FLOWER, "SelectFlower")                                    \
  X(UPDATE_LANDING_CLICK, "UpdateLandingClick")                       \
  X(CLICK_BLIND_BOX, "ClickBlindBox")                                 \
  X(UPDATE_PLAYER_POWER, "UpdatePlayerPower")                         \
  X(ELIMINATION_GAME_UPDATE, "EliminationGameUpdate")                 \
  X(ELIMINATION_GAME_START, "EliminationGameStart")                   \
  X(ELIMINATION_GAME_START_GUID, "EliminationGameStartGuid")          \
  X(ELIMINATION_GAME_CONTINUE, "EliminationGameContinue")             \
  X(DAILY_TASK, "DailyTask")                                          \
  X(ADD_NEW_TASK, "AddNewTask")                                       \
  X(UPDATE_ACHIEVEMENT, "UpdateAchievement")                          \
  X(Add_COLOR_EQUIP, "AddColorEquip")                                 \
  X(COLOR_EQUIP, "ColorEquip")                                        \
  X(COLOR_EQUIP_Y, "ColorEquipY")                                     \
  X(UP_LEVEL, "UpLevel")                                              \
  X(UPDATE_LEVEL, "UpdateLevel")                                      \
  X(UNLOCK_ROOM, "UnlockRoom")                                        \
  X(UNLOCK_ROOM_NO, "UnlockRoomNo")                                   \
  X(UNLOCK_FURNITURE, "UnlockFurniture")                              \
  X(ROOM_REFRESH_ROOM_BTN, "ROOM_REFRESH_ROOM_BTN")                   \
  X(UPDATE_FLOWER_STAGE, "UpdateFlowerStage")                         \
  X(FLOWER_TIME_UPDATE, "FlowerTimeUpdate")                           \
  X(PLAY_GAME_CLOSE_FURNITURE, "PlayGameCloseFurniture")              \
  X(DAILYSTORE_SELECT_BG, "DailyStoreSelectBg")                       \
  X(DAILY_SEED_SHOP_UPDATE, "DailyStoreUpdate")                       \
  X(SHOW_SEED_INFO, "ShowSeedInfo")                                   \
  X(CHANGE_CHALLENGE_LEVEL, "ChangeChallengeLevel")                   \
  X(CHALLENGE_DRESS_UP, "ChallengeDressUp")                           \
  X(CHALLENGE_LEVEL_SUCCESS, "ChallengeLevelSuccess")                 \
  X(CHALLENGE_LEVEL_BACK, "ChallengeLevelBack")                       \
  X(CHALLENGE_COLOR_SUCCESS, "ChallengeColorSuccess")                 \
  X(CHALLENGE_COLOR_CHANGE_CLOTHES, "ChallengeColorChangeClothes")    \
  X(CHALLENGE_CHARM_SUCCESS, "ChallengeCharmSuccess")                 \
  X(POPUPMGR_CHANGE_TYPE, "PopupMgrChageType")                        \
  X(POPUPMGR_OPEN_PHONE, "PopupMgrOpenPhone")                         \
  X(POPUPMGR_SHOW_CHALLENGE, "PopupMgrShowChallenge")                 \
  X(CHANGE_PHOTO_EDITOR, "ChangePhotoEditor")                         \
  X(PHOTO_UNLOCK_PENDANT, "PhotoUnlokcPendant")                       \
  X(PICTORIAL_BOOK_BRAND_CLOTHE, "PictorialBookBrandClothe")          \
  X(VIDEO_OVER_UNPDATE, "VideoOverUpdate")                            \
  X(PHOTO_VIDEO_UNLOCK, "PhotoVideoUnlock")                           \
  X(ALBUM_CARD_MAKE, "AlbumCardMakeSuccess")                          \
  X(AD_LOSE, "AD_Lose")                                               \
  X(SELECT_EYE, "SelectEye")                                          \
  X(MAKEUP_SELECT, "MakeUpSelect")                                    \
  X(EQUIP_MAKEUP, "EquipMakeUp")                                      \
  X(UPDATE_MAIN_SPINE, "UpdateMainSpine")                             \
  X(ELF_START, "ElfStart")                                            \
  X(ELF_END, "ElfEND")                                                \
  X(ELF_SETTLEMENT, "ElfSettlement")                                  \
  X(OUTFIT_DELETE, "OutfitDelete")                                    \
  X(OUTFIT_CHANGE_NAME, "OutfitChangeName")                           \
  X(OUTFIT_REPLACE_CLOTHES, "OutfitReplaceClothes")                   \
  X(WIN_TOP_CHANGE, "WinTopChange")                                   \
  X(NPC_START, "NpcStart")                                            \
  X(CHOOSE_NPC_TOPIC, "ChooseNpcTopic")                               \
  X(CHANGE_SHOP_INDEX, "ChangeShopIndex")                             \
  X(UPDATEROOKIE, "UpdateRookie")                                     \
  X(UP_ROOKIE_LEVEL, "UpRookieLevel")                                 \
  X(Get_ROOKIE_REWARD_D, "GetRookieRewardD")                          \
  X(HIDE_ROOKIE_TASK_BTN, "Hide_rookie_task_btn")                     \
  X(SHOW_FLOWER_POT_UP_LAYER, "ShowFlowerPotUpLayer")                 \
  X(HIDE_FLOWER_POT_UP_LAYER, "HideFlowerPotUpLayer")                 \
  X(UPDATE_FLOWER_POT_LEVEL, "UpdateFlowerPotLevel")                  \
  X(SAND_OVER_UPDATE_TIME, "sandOverUpdateTime")                      \
  X(ITEM_UPDATE, "ItemUpdate")                                        \
  X(MAKE_SUCCESS_SEED, "MakeSuccessSeed")                             \
  X(SHOW_CHALLENGE_LEVEL_GROW_FLOWER, "ShowChallengeLevelGrowFlower") \
  X(UPDATE_FOLLOW_NAME, "UpdateFollowName")                           \
  X(NOTICE_UPLOAD_PHOTO, "NoticeUploadPhoto")                         \
  X(NOTICE_PHOTO_SUCCESS, "NoticePhotoSuccess")                       \
  X(REFRESH_HISTORY_NOTICE, "RefreshHistoryNotice")                   \
  X(NOTICE_TASK_SUCCESS, "NoticeTaskSuccess")                         \
  X(NOTICE_TASK_FINISH, "NoticeTaskFinish")                           \
  X(DAILY_NOTICE_TASK, "DailyNoticeTask")                             \
  X(NOTICE_OPEN_TIP, "NoticeOpenTip")                                 \
  X(NOTICE_CLOSE_TIP, "NoticeCloseTip")

// The text identifies a message, not the constant's name: DAILY_SEED_SHOP_UPDATE holds
// "DailyStoreUpdate", so IsKnown is true for "DailyStoreUpdate" and false for
// "DAILY_SEED_SHOP_UPDATE". Case counts as well: "Open_Timer" is known, "open_timer" is not, and
// neither is an empty name. The constants are plain const char*, so == between two of them
// compares addresses; wrap one side in std::string_view to compare the texts. Renaming a constant
// touches only code that uses that name, while changing a text also breaks the match with any
// place that has the old text written out.
class MessageName {
 public:
// Turns X(DAILY_TASK, "DailyTask") into static constexpr const char* DAILY_TASK = "DailyTask";
// with the semicolon supplied here because the list has no separators. The first argument becomes
// a member name, so it must be a valid identifier, must differ from IsKnown, and must not be a
// macro in a header included earlier, which would replace it before the member is declared. Static
// constexpr members are implicitly inline since C++17, so many sources can include this header
// without a separate definition of each constant.
#define BLOOMWEAR_MESSAGE_NAME(id, text) static constexpr const char* id = text;
  // Has to stand between the #define above and the #undef below, since the helper macro is looked
  // up here, where the list is expanded, and not where the list is written. It also has to stay
  // under public, or senders and listeners could not name the constants. The members are declared
  // in list order, but nothing here depends on that order: constants are reached by name and
  // IsKnown searches the whole array.
  BLOOMWEAR_MESSAGE_NAMES(BLOOMWEAR_MESSAGE_NAME)
#undef BLOOMWEAR_MESSAGE_NAME

  // True for a text of the catalogue.
  static bool IsKnown(std::string_view name);
};
