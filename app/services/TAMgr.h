#pragma once
// Analytics glue: every event of the game goes through Track with a
// snake_case name and a property dictionary, user properties through
// UserSetOnce and UserAdd; all of it reaches the analytics service
// (bw::Services::Analytics). A component on its own persistent scene object
// "TAMgr"; it keeps no state of its own.
//
// Personal data never leaves: a text property that holds a text registered
// with AddPrivateText (the real name and ID number typed at the identity
// check) or anything shaped like a national ID number is sent with that
// part masked.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/services/AdKeys.h"
#include "engine/core/GameObject.h"
#include "engine/services/Properties.h"

class TAMgr : public bw::Component {
 public:
  using Value = bw::PropValue;
  using Properties = bw::PropList;
  using Sink = std::function<void(const std::string& key, const Properties& properties)>;

  // The component on the scene object "TAMgr", made (and kept across scene
  // loads) when there is none.
  static TAMgr& Instance();

  void Track(const std::string& key, const Properties& diconary);
  void UserSetOnce(const Properties& diconary);
  void UserAdd(const Properties& diconary);
  // "ad_start" with {"ad_type": "rewardVideo", "view_reason": key}.
  void adTrack(const std::string& key);
  // "guide_complete" with the step and its description, for the steps that
  // have one (1001 to 1016); nothing for any other step.
  void GuidTrack(int Guid);
  // The description of a tutorial step, "" for a step without one.
  static std::string getGuidDes(int index);
  // The reason text of a rewarded-video key, "" for Null and unknown keys.
  static std::string getADKey(AdKeys key);

  // Going on from the start-up gate: every automatic event on, the account
  // id TAID (made once from the service's device id and the Unix ms now,
  // saved), and the super properties {"SERVER": 0, "CHANNEL": "vorlin"}.
  void StartService();

  // Texts that must never reach analytics; kept in memory only.
  static void AddPrivateText(const std::string& text);
  static void ClearPrivateTexts();
  // The properties as they are sent.
  static Properties Scrub(const Properties& properties);

  // Tests: also hand every event to this observer (null removes it).
  static void SetSink(Sink sink);
};
