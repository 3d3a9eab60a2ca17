#pragma once
// The play tickets of the two mini-games: at most 5 each, kept in the user record ("miniLeft",
// "miniLeftSec"); a missing ticket comes back after 30 minutes of real time. While a counter is
// active a countdown runs once a real second; when one starts it credits the time since the stored
// stamp ("lastLoginTime", written every 10 s) plus what the stored remaining time had already run.
//
// The remaining times are stored together with the stamp (every 10 s, on a spend and when the app
// goes to the background), so a restart credits from one consistent moment and never counts the
// seconds after the stamp twice. In the background the countdown holds; on returning the time away
// since the pause's stamp is credited, once.

#include <cstdint>
#include <string>
#include <string_view>

#include "minigames/kit/MiniGameType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/data/DateTime.h"

namespace brisora {

class MiniLeftCounter : public platform::Behaviour<MiniLeftCounter> {
 public:
  using DateTime = platform::data::DateTime;

  static constexpr int MAX_LEFT_MINI = 5;
  static constexpr int64_t COOL_TIME = 30LL * 60 * 10'000'000;  // ticks
  static constexpr const char* LAST_LOGIN_TIME_KEY = "lastLoginTime";
  static constexpr const char* LAST_LEFT_TIME = "miniLastTime";
  static constexpr const char* LAST_LEFT_TIME_SEC = "miniLastTimeSec";
  static constexpr float kStampSeconds = 10;

  // What a stretch of `progress` ticks (time away plus the run part of the cooldown) brings.
  struct Credit {
    int tickets = 0;
    int64_t remaining = 0;  // until the next ticket, once the whole tickets are taken
  };
  static Credit CreditFor(int64_t progress);

  static MiniLeftCounter* Instance();
  int64_t LeftTime() const { return leftTime; }
  int64_t LeftTimeSec() const { return leftTimeSec; }
  int64_t Left(MiniGameType type) const { return type == MiniGameType::THREE_SORT ? leftTime : leftTimeSec; }

  // The player's count of a game (0 without a signed-in player).
  static int Count(MiniGameType type);
  static void AddMiniLeft(int addCount) { Add(MiniGameType::THREE_SORT, addCount); }
  static void AddMiniLeftSec(int addCount) { Add(MiniGameType::BLOCK_POP, addCount); }
  static void Add(MiniGameType type, int addCount);
  // Spends one ticket; the caller checks that one is held.
  static void UseMiniLeft(std::string_view miniGameName) { Use(MiniGameType::THREE_SORT, miniGameName); }
  static void UseMiniLeftSec() { Use(MiniGameType::BLOCK_POP, "block_pop"); }
  static void Use(MiniGameType type, std::string_view miniGameName);

  void ToLobby();
  void OutLobby();
  void StopMiniGameLeft();
  void Login(DateTime now);
  void SetMiniLeftMax() { leftTime = COOL_TIME; }
  void SetMiniLeftSecMax() { leftTimeSec = COOL_TIME; }
  DateTime LoadLastLoginTime(DateTime defaultTime) const;
  static int64_t LoadLeftTime(std::string_view key);
  static void SaveLeftTime(std::string_view key, int64_t leftTime);

  bool IsLogin() const { return isLogin; }
  bool IsLobby() const { return isLobby; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static const char* KeyOf(MiniGameType type);
  int64_t& LeftOf(MiniGameType type) { return type == MiniGameType::THREE_SORT ? leftTime : leftTimeSec; }
  // Credits `away` on top of the remaining times given, for both games.
  void CreditAway(int64_t away, int64_t storedThreeSort, int64_t storedBlockPop);
  // Stores the stamp and, with it, the remaining times of the games that count.
  void Stamp(DateTime now);
  void StampNow();
  // The stamp moved on by the real time run since it was taken.
  DateTime NowFromStamp() const;
  void ResumeCredit(DateTime now);
  platform::Routine StampRoutine();
  platform::Routine CountdownRoutine();
  void Tick(MiniGameType type);

  DateTime lastLoginTime;
  int64_t leftTime = 0;
  int64_t leftTimeSec = 0;
  platform::RoutineHandle miniGameLeftRoutine;
  platform::RoutineHandle stampRoutine_;
  bool isLogin = false;
  bool isLobby = false;
  bool paused_ = false;
  float stampedAt_ = 0;  // unscaled seconds of the last stamp
};

}  // namespace brisora
