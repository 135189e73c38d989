#pragma once
// What the summon result screens share: the per-suit guarantee counter with
// its bar, the guaranteed piece and the pop-ups that show it, and the
// flower-pot material drops of a garden summon.
#include <memory>
#include <string>

class FlowerPotVo;
class SuitVo;
namespace bw {
class GameObject;
class Object;
class Slider;
class Text;
}  // namespace bw

// The guarantee bar of a result screen: its node, "c/BaodiNum" and the
// slider at c / BaodiNum.
struct GuaranteedBar {
  bw::GameObject* GuaranteedObj = nullptr;
  bw::Text* GuaranteedText = nullptr;
  bw::Slider* GuaranteedSlider = nullptr;

  void Hide() const;
  void Show(int count, int baodiNum) const;
};

class SummonRewards {
 public:
  // How many pieces of the suit's clothes list the player owns.
  static int OwnedCount(const SuitVo& suit);
  static bool IsComplete(const SuitVo& suit) { return OwnedCount(suit) >= SuitSize(suit); }
  static int SuitSize(const SuitVo& suit);

  // After a duplicate or a failed summon of an incomplete suit the counter
  // goes up; at BaodiNum it comes down by BaodiNum (the rest carries over)
  // and an unowned piece of the suit is granted and shown by
  // "AlertGetGuaranteed", then "AlertCollectDressView", whose close asks for
  // the challenge reminder. A complete suit hides the bar and lowers its
  // counter. The pop-ups' callbacks belong to `owner`. Returns the
  // guaranteed clothes id, or "" when none was granted.
  static std::string GuaranteeStep(const SuitVo& suit, const GuaranteedBar& bar, const bw::Object* owner);

  // The drops of one garden summon from a plot with that pot and seed: each
  // drop kind of the pot rolled once, each drop granted; the toast
  // "获得材料：" lists them. Returns the toast's text, "" when nothing
  // dropped (no toast then). No pot or no material record of the seed:
  // nothing.
  static std::string MaterialDrops(const FlowerPotVo* pot, const std::string& seedId);

  // Opens "AlertCollectDressView" for the suit; its close asks for the
  // challenge reminder ("ShowChallengeLevelGrowFlower").
  static void ShowCollect(int suitId, const bw::Object* owner);
  // The challenge check after a pop-up of the chain closed.
  static void CheckChallengeLevel();
};
