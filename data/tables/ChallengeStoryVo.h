#pragma once
// One line of a challenge story; a story's lines are said in table order.
// Content table "Confs/story", grouped by storyID.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class ChallengeStoryVo {
 public:
  int storyID = 0;  // "storyID": story id
  int ID = 0;  // "ID": line id
  std::string Word;  // "Word": the line
  int Whosay = 0;  // "Whosay": speaker: 2 the player; any other value the islander FriendID
  int PicShow = 0;  // "PicShow": 1: the line shows the picture PicRes
  std::string PicRes;  // "PicRes": picture of the line
  int FriendID = 0;  // "FriendID": islander who speaks the line (its name is shown)
  std::string FriendIcon;  // "FriendIcon": not used
  int Position = 0;  // "Position": read from the story's first line: 1 the story is told before the level, 2 after it
  std::string FriendPIC;  // "FriendPIC": islander picture of the story screen
  std::string talkPIC;  // "talkPIC": head picture of the speaking islander, in the atlas "Texture/ChallengeUI/ChallengeUI"

  static TableFields<ChallengeStoryVo> Fields();
};

inline TableFields<ChallengeStoryVo> ChallengeStoryVo::Fields() {
  static constexpr TableField<ChallengeStoryVo> kFields[] = {
      {"storyID", &ChallengeStoryVo::storyID},
      {"ID", &ChallengeStoryVo::ID},
      {"Word", &ChallengeStoryVo::Word},
      {"Whosay", &ChallengeStoryVo::Whosay},
      {"PicShow", &ChallengeStoryVo::PicShow},
      {"PicRes", &ChallengeStoryVo::PicRes},
      {"FriendID", &ChallengeStoryVo::FriendID},
      {"FriendIcon", &ChallengeStoryVo::FriendIcon},
      {"Position", &ChallengeStoryVo::Position},
      {"FriendPIC", &ChallengeStoryVo::FriendPIC},
      {"talkPIC", &ChallengeStoryVo::talkPIC},
  };
  return kFields;
}
