/*
 * Gives each of the four saved feed collections an empty container if it is still null, then
 * copies the saved tag and task number into this manager's public fields.
 */
#include "island/NoticeMgr.h"

#include "data/player/PlayerDataUtil.h"

void NoticeMgr::InitNoticeMgr() {
  if (!PlayerDataUtil::NoticePhoto()) PlayerDataUtil::NoticePhoto(NewDic<int, Ref<NoticeData>>());
  if (!PlayerDataUtil::NoticeHistoryPhoto()) PlayerDataUtil::NoticeHistoryPhoto(NewDic<int, Ref<NoticeHistoryData>>());
  if (!PlayerDataUtil::AllFollowTask()) PlayerDataUtil::AllFollowTask(NewList<Ref<FollowTaskData>>());
  if (!PlayerDataUtil::FollowTask()) {
    auto active = NewList<Ref<FollowTaskData>>();
    active->reserve(3);
    PlayerDataUtil::FollowTask(active);
  }
  followTag = PlayerDataUtil::FollowTag();
  followTaskNum = PlayerDataUtil::FollowTaskNum();
}
