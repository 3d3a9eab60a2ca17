#pragma once
// The game's host, an NPC each client runs on its own: wanders on the master (every 10 s, 4 in 10),
// tells a player who walks up during WAIT the minutes to the game (once a minute, device clock),
// speaks the start, pause and end lines whose end actions drive the master's game, and owns the
// hunt screen. A speech stops the host's routines (the wander loop for good) and replaces a running
// one, whose end action then never runs.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "platform/physics/TriggerReceiver2D.h"
#include "world/npc/NPC.h"

namespace brisora {

class FindObjectManager;
class FindObjectPanel;

class FindObjectNPC : public platform::Behaviour<FindObjectNPC, NPC>, public platform::physics::TriggerReceiver2D {
 public:
  using EndAction = std::function<void()>;
  static constexpr float kWanderSeconds = 10.0f;
  static constexpr double kIdleGapSeconds = 60.0;
  static constexpr float kMentBaseSeconds = 2.0f;
  static constexpr float kMentPerCharSeconds = 0.1f;
  static constexpr const char* kTitleKey = "popup_find_the_hidden_title";

  platform::Weak<FindObjectPanel> findObjectPanel;
  platform::Weak<FindObjectManager> manager;
  std::vector<platform::Vector2> randomMovePos;
  std::vector<std::string> idleMents, startMents, endMents, intermissionMents;
  platform::data::DateTime triDateTime = platform::data::DateTime::MinValue;
  bool started = false;
  bool isMening = false;

  void InitNPC() override;
  void JoinPlayer(const std::string&) override {}
  void LeavePlayer(const std::string&) override {}

  void StartGame(EndAction end);
  void PlayFindObject(const std::string& objectId);
  void IntermissionFindObject(EndAction end);
  void EndFindObject(EndAction end);
  void FinishFindObject();
  void WaitFindObject();
  void ArriveMovePos() {}
  void ProcessMents(EndAction end, const std::vector<std::string>& keys, int value);
  // The pause after a said line: kMentBaseSeconds + kMentPerCharSeconds a character.
  static float MentSeconds(std::string_view text);

  void OnTriggerEnter2D(platform::physics::Collider2D& other) override;

 private:
  platform::Routine Ments(EndAction end, std::vector<std::string> keys, int value);
  platform::Routine Wander();
  void Speak(EndAction end, const std::vector<std::string>& keys);
  void ShowPanel(bool shown);
  int Interval() const;
  bool IsMaster() const;
  platform::data::DateTime DeviceNow() const;
};

}  // namespace brisora
