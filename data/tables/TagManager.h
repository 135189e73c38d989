/*
 * Holds the path text of each content table as a compile-time constant, so that code refers to a
 * table by member and not by a repeated literal. There is no state and no call order: the class is
 * only a scope for the names. The members are implicitly inline, so any number of source files can
 * include the header without duplicate definitions. The views point at string literals and stay
 * valid for the whole run. The literal decides which table is meant. Member names often differ
 * from it in spelling or case, so take the path from here and don't derive it from the name.
 */
#pragma once
// Asset paths of the content tables, without extension.
#include <string_view>

class TagManager {
 public:
  static constexpr std::string_view partsPath = "Confs/part";
  static constexpr std::string_view clothesPath = "Confs/clothes";
  static constexpr std::string_view landPath = "Confs/land";
  static constexpr std::string_view seedPath = "Confs/seed";
  static constexpr std::string_view picIconPath = "Confs/seedPic";
  static constexpr std::string_view friendPath = "Confs/friend";
  // The rows of this table are Temetag records.
  static constexpr std::string_view themeTagPath = "Confs/themeTag";
  static constexpr std::string_view blimdBoxPath = "Confs/blindbox";
  static constexpr std::string_view dailyTaskPath = "Confs/dailyTask";
  static constexpr std::string_view achievementPath = "Confs/achievement";
  // Spelled "Colot" in the member but "clothescolor" in the path; the rows are clothescolorVo
  // records.
  static constexpr std::string_view clothesColotPath = "Confs/clothescolor";
  static constexpr std::string_view friend4StorePath = "Confs/friend4store";
  static constexpr std::string_view roomPath = "Confs/room";
  static constexpr std::string_view furniturePath = "Confs/furniture";
  // Capital P in the path, unlike the lower-case names around it.
  static constexpr std::string_view plevelPath = "Confs/Plevel";
  static constexpr std::string_view dailyStorePath = "Confs/dailystore";
  static constexpr std::string_view coinStorePath = "Confs/coinstore";
  static constexpr std::string_view challengeLevelPath = "Confs/level";
  static constexpr std::string_view challengeStoryPath = "Confs/story";
  static constexpr std::string_view giftPath = "Confs/gift";
  static constexpr std::string_view signPath = "Confs/sign";
  static constexpr std::string_view namePath = "Confs/name";
  static constexpr std::string_view suitPath = "Confs/suit";
  static constexpr std::string_view guidPath = "Confs/guid";
  // The member is spelled "unlcok" while the path says "unlock", so a search for one won't find
  // the other. The rows are UnlockVo records.
  static constexpr std::string_view unlcokPath = "Confs/unlock";
  static constexpr std::string_view photoframePath = "Confs/photoframe";
  static constexpr std::string_view photoStickersPath = "Confs/photoStickers";
  static constexpr std::string_view toTargetPath = "Confs/gotarget";
  static constexpr std::string_view challengeCharmPath = "Confs/charmlevel";
  static constexpr std::string_view brandPath = "Confs/brand";
  static constexpr std::string_view itemPath = "Confs/item";
  static constexpr std::string_view albumBadgePath = "Confs/fAlbumBadge";
  static constexpr std::string_view albumCardPath = "Confs/fAlbumCard";
  static constexpr std::string_view facePath = "Confs/face";
  static constexpr std::string_view eyePath = "Confs/eye";
  static constexpr std::string_view littleFairyPath = "Confs/littlefairy";
  static constexpr std::string_view NpcTalkPath = "Confs/NpcTalk";
  // All lower case, although the neighbouring "Confs/NpcTalk" is capitalised. One path can't be
  // formed from the other.
  static constexpr std::string_view NpcLongTalkPath = "Confs/npclongtalk";
  static constexpr std::string_view Timemachine = "Confs/timemachine";
  static constexpr std::string_view NpcStoryPath = "Confs/npcStory";
  static constexpr std::string_view RookieRewardPath = "Confs/rookieReward";
  static constexpr std::string_view RookieTaskPath = "Confs/rookietask";
  static constexpr std::string_view FlowerPotPath = "Confs/flowerpot";
  static constexpr std::string_view SeedMaterialPath = "Confs/seedMaterial";
  // The table name shares nothing with the member name, so search for both when tracing its use.
  // The same goes for CodePath below.
  static constexpr std::string_view MakePath = "Confs/zhizuo";
  static constexpr std::string_view FollowPath = "Confs/follow";
  static constexpr std::string_view FollowTaskPath = "Confs/followtask";
  static constexpr std::string_view FollowTagPath = "Confs/followtag";
  static constexpr std::string_view CodePath = "Confs/duihuan";
};
