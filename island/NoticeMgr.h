#pragma once
// The social feed: start-up adopts the saved posts and follow tasks,
// making the missing collections. Posting and the tasks come with the feed.
#include "app/core/MonoSingleton.h"

class NoticeMgr : public MonoSingleton<NoticeMgr> {
 public:
  int followTag = 0;
  int followTaskNum = 0;
  void InitNoticeMgr();
  void DestroyNoticeMgr() {}
};
