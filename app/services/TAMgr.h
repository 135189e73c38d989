#pragma once
// Analytics: every event of the game goes through Track with a snake_case
// name and a property dictionary. Events go to the sink that start-up
// attaches (the analytics service); without one they are dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class TAMgr {
 public:
  using Value = std::variant<int64_t, double, bool, std::string>;
  using Properties = std::vector<std::pair<std::string, Value>>;
  using Sink = std::function<void(const std::string& key, const Properties& properties)>;

  static TAMgr& Instance();

  void Track(const std::string& key, const Properties& diconary);
  // "guide_complete" with the step and its description, for the steps that
  // have one (1001 to 1016); nothing for any other step.
  void GuidTrack(int Guid);
  // The description of a tutorial step, "" for a step without one.
  static std::string getGuidDes(int index);

  void SetSink(Sink sink) { sink_ = std::move(sink); }

 private:
  Sink sink_;
};
