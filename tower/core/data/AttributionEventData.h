#pragma once
// The tower game's device-local counters (plays, quest plays, purchases, rewarded advertisements)
// and the parameter sets it prepares for the attribution service: app start, first start, login,
// tutorial step, play milestones. The sets are handed to `sink` when one is set (nothing sends
// them by default); the last ones built are kept for inspection.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brisora {

class AttributionEventData {
 public:
  using Parameters = std::map<std::string, std::string>;
  using Sink = std::function<void(const std::string& event, const Parameters&)>;
  static constexpr int kMilestones[] = {1, 5, 10, 20, 40, 60, 80, 100, 150, 200};

  // Counts the start: the first-start set on the first run of an installation, then the start set.
  explicit AttributionEventData(Sink sink = {});

  bool IsSessionFirstCounting() const;
  void SetIsSessionFirstCounting(bool value);
  int MissionPlayCount() const;
  void SetMissionPlayCount(int value);
  int IapCount() const;
  void SetIapCount(int value);
  int AdRewardCount() const;
  void SetAdRewardCount(int value);
  int MainPlayCount() const;
  void SetMainPlayCount(int value);
  // The player record's best score, through the data manager (0 without one).
  std::function<int()> topScore;

  void SendEvent_SessionFirst();
  void SendEvent_SessionStart();
  void SendEvent_Login();
  void SendEvent_Tutorial(const std::string& tutorialType);
  void SendEvent_Play();

  static bool IsMilestone(int playCount);
  // Every set built so far, in order (event name, parameters).
  const std::vector<std::pair<std::string, Parameters>>& built() const { return built_; }

 private:
  void Build(const std::string& event, Parameters parameters);
  Parameters WithUid() const;

  Sink sink_;
  std::vector<std::pair<std::string, Parameters>> built_;
};

}  // namespace brisora
