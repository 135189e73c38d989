#pragma once
// The entry component. Created on a persistent object, it starts the game,
// in this order: content tables, the save file (or a new player), the word
// list, the screen classes and start-up hooks, the fifteen managers in their
// fixed order (StartupManagers), the window manager's layer roots, the ad
// service and crash reporter, and the loading window "WinLoading".
// Afterwards it advances every timer manager each frame, reports returns
// from the background and records the quit (tutorial step 10000 and the quit
// time, then the managers' quit steps, written as one save).
#include <functional>
#include <memory>
#include <string>

#include "data/player/PlayerDataUtil.h"
#include "engine/core/GameObject.h"

class GameEnter : public bw::Component {
 public:
  // Whole seconds of real time since launch at the last pause.
  int64_t startHTtime = 0;
  // Whole seconds the last stay in the background lasted.
  int64_t gameHTtime = 0;

  // A step of start-up that a folder above the shell adds (its screen
  // classes, its hooks). The composition root (app/GameSetup.cpp) adds them
  // before the entry is made; Awake runs them in the order added, after the
  // shell's own screens are registered. Cleared by bw::Resets::ResetAll.
  static void AddStartupHook(std::function<void()> hook);

  // The executable's start: the saves that start-up asks for (the login and
  // day bookkeeping, the first frame's) wait until the first frame is on
  // the screen, so that the frame does not wait for the disk; they are
  // written as one when the next frame begins. Holds for the next entry
  // component only; called before it is added. What is still held when the
  // entry goes is written with the quit's save: a run that ends at once
  // loses nothing, and one that ends after its first frame writes once.
  static void HoldStartupSaves();
  // The first frame has been shown: what start-up held is written as the
  // next frame begins.
  void FirstFrameShown() { firstFrameShown_ = true; }

  // Adds NUM to the frame counter of every timer manager.
  static void Daojishi_HT(int NUM);

  // True when a content table could not be read or no player could be made
  // (the room table lacks its row "1"); start-up stopped there
  // and the world was asked to quit.
  bool StartupFailed() const { return startupFailed_; }
  const std::string& StartupError() const { return startupError_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool isPause) override;

 private:
  // The toast after a start that could not load the last save: the backup
  // was loaded (the last change is lost), or nothing could be.
  static constexpr const char* kSaveRestoredTip = "存档读取失败，已恢复到上一次的存档";
  static constexpr const char* kSaveLostTip = "存档已损坏，无法恢复，已重新开始游戏";
  void TellAboutSaveLoss();
  void InitMgr();

  bool startupFailed_ = false;
  bool started_ = false;
  std::unique_ptr<PlayerDataUtil::SaveBatch> heldSaves_;
  bool firstFrameShown_ = false;
  std::string startupError_;
};
