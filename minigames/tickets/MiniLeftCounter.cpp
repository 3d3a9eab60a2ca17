/*
 * Earns tickets in two ways: a countdown while the game runs, and a credit worked out from two
 * clock readings for the time it did not. Start goes through ToLobby to Login, which credits,
 * stamps and starts both routines; a pause stamps and a resume credits again. Each credit measures
 * from lastLoginTime, so it must come before the Stamp that overwrites it. The counts live in the
 * user record, so the static methods work on them without an active counter.
 */
#include "minigames/tickets/MiniLeftCounter.h"

#include <algorithm>
#include <array>

#include "app/analytics/AnalyticsManager.h"
#include "minigames/tickets/MiniLeftEvents.h"
#include "minigames/tickets/TimeSpanText.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "records/online/LocalDataLoader.h"
#include "util/GachaFunction.h"

namespace brisora {

namespace {

using P = AnalyticsParameter;

// Any type other than THREE_SORT gets the second count; ChildOf, KeyOf, Left and LeftOf split the
// same way and must change together. Null means there is no user.
int* CountOf(MiniGameType type) {
  User* user = User::Instance();
  if (!user) return nullptr;
  return type == MiniGameType::THREE_SORT ? &user->userData.miniLeft : &user->userData.miniLeftSec;
}

const char* ChildOf(MiniGameType type) { return type == MiniGameType::THREE_SORT ? "miniLeft" : "miniLeftSec"; }

}  // namespace

MiniLeftCounter::Credit MiniLeftCounter::CreditFor(int64_t progress) {
  progress = std::max<int64_t>(progress, 0);  // a clock set back credits nothing and takes nothing
  // 40 minutes of progress give 2400 / 1800 = 1 whole ticket and 20 minutes remaining. Exactly 30
  // minutes give 1 ticket and a whole new cooldown, so remaining does not come out as 0.
  const double seconds = static_cast<double>(progress) / TimeSpanText::kTicksPerSecond;
  const int tickets = static_cast<int>(seconds / (COOL_TIME / TimeSpanText::kTicksPerSecond));
  return {tickets, COOL_TIME - (progress - static_cast<int64_t>(tickets) * COOL_TIME)};
}

MiniLeftCounter* MiniLeftCounter::Instance() { return platform::App::CurrentSingleton<MiniLeftCounter>(); }

int MiniLeftCounter::Count(MiniGameType type) {
  const int* count = CountOf(type);
  return count ? *count : 0;
}

void MiniLeftCounter::Add(MiniGameType type, int addCount) {
  int* count = CountOf(type);
  if (!count) return;
  *count += addCount;
  // Keeps the count within 0 to MAX_LEFT_MINI: 4 plus 3 ends at 5. The save and the event follow
  // even when the count did not change.
  if (*count >= MAX_LEFT_MINI) *count = MAX_LEFT_MINI;
  if (*count < 1) *count = 0;
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData(ChildOf(type), UserDB::Json(*count));
  MiniLeftEvents::Current().OnChangeMiniLeftEvent.Invoke();
}

void MiniLeftCounter::Use(MiniGameType type, std::string_view miniGameName) {
  int* count = CountOf(type);
  if (!count) return;
  MiniLeftEvents& events = MiniLeftEvents::Current();
  // Read before the decrement, because only a spend from a full count starts a cooldown; one from
  // 4 leaves the running countdown alone.
  const bool wasFull = *count >= MAX_LEFT_MINI;
  if (wasFull) {
    SaveLeftTime(KeyOf(type), COOL_TIME);
    const auto& maxAction = type == MiniGameType::THREE_SORT ? events.MiniLeftMaxAction : events.MiniLeftSecMaxAction;
    if (maxAction) maxAction();
  }
  *count = std::max(*count - 1, 0);
  // The full cooldown starts now: stamped with it, a restart credits from this moment.
  if (MiniLeftCounter* counter = Instance(); wasFull && counter && counter->isLogin) counter->StampNow();
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData(ChildOf(type), UserDB::Json(*count));
  events.OnChangeMiniLeftEvent.Invoke();
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (!analytics) return;
  const UserData& data = User::Instance()->userData;
  // The count is already lowered here, so user_ticket adds 1 to log the balance before the spend.
  const std::array<P, 7> params = {P::Text("minigame_name", std::string(miniGameName)),
                                   P::Int("user_crystal", data.crystal),
                                   P::Int("user_coin", data.coin),
                                   P::Int("user_ticket", *count + 1),
                                   P::Int("discount_crystal", 0),
                                   P::Int("discount_coin", 0),
                                   P::Int("discount_ticket", 1)};
  analytics->EventLog("spend_ticket", params);
}

const char* MiniLeftCounter::KeyOf(MiniGameType type) {
  return type == MiniGameType::THREE_SORT ? LAST_LEFT_TIME : LAST_LEFT_TIME_SEC;
}

void MiniLeftCounter::Awake() { app().services().ClaimSingleton(this); }

void MiniLeftCounter::Start() { ToLobby(); }

void MiniLeftCounter::OnDestroy() {
  // The next counter (the next scene's) credits from here: stamped with the time run since the
  // last stamp, which needs no answer from the clock.
  if (isLogin && !paused_) Stamp(NowFromStamp());
  OutLobby();
  app().services().ReleaseSingleton(this);
}

void MiniLeftCounter::ToLobby() {
  if (isLobby) return;
  MiniLeftEvents& events = MiniLeftEvents::Current();
  events.MiniLeftMaxAction = [this] { SetMiniLeftMax(); };
  events.MiniLeftSecMaxAction = [this] { SetMiniLeftSecMax(); };
  isLobby = true;
  if (TimeManager* time = TimeManager::Instance()) time->GetNetTime(this, [this](DateTime now) { Login(now); });
  else Login(DateTime::Now());
}

void MiniLeftCounter::OutLobby() {
  if (!isLobby) return;
  MiniLeftEvents& events = MiniLeftEvents::Current();
  events.MiniLeftMaxAction = nullptr;
  events.MiniLeftSecMaxAction = nullptr;
  StopMiniGameLeft();
  isLobby = false;
}

void MiniLeftCounter::StopMiniGameLeft() { miniGameLeftRoutine.Stop(); }

void MiniLeftCounter::Login(DateTime now) {
  lastLoginTime = LoadLastLoginTime(now);
  // Without a stored stamp, now is the default and the time away is 0. The credit has to precede
  // Stamp, which overwrites the stored remaining times read here.
  CreditAway(now.Ticks() - lastLoginTime.Ticks(), LoadLeftTime(LAST_LEFT_TIME), LoadLeftTime(LAST_LEFT_TIME_SEC));
  Stamp(now);
  if (!stampRoutine_.running()) stampRoutine_ = StartCoroutine(StampRoutine());
  if (!miniGameLeftRoutine.running()) miniGameLeftRoutine = StartCoroutine(CountdownRoutine());
  isLogin = true;
}

void MiniLeftCounter::CreditAway(int64_t away, int64_t storedThreeSort, int64_t storedBlockPop) {
  // COOL_TIME minus the stored time is what the cooldown had already run. Away for 50 minutes with
  // 10 left gives 50 + 20 = 70 minutes: 2 tickets and 20 minutes remaining.
  const Credit threeSort = CreditFor(away + (COOL_TIME - storedThreeSort));
  const Credit blockPop = CreditFor(away + (COOL_TIME - storedBlockPop));
  AddMiniLeft(threeSort.tickets);
  AddMiniLeftSec(blockPop.tickets);
  // Checked after the tickets are added: a count that has reached the maximum runs no cooldown, so
  // its remaining time is not replaced.
  if (Count(MiniGameType::THREE_SORT) < MAX_LEFT_MINI) leftTime = threeSort.remaining;
  if (Count(MiniGameType::BLOCK_POP) < MAX_LEFT_MINI) leftTimeSec = blockPop.remaining;
}

MiniLeftCounter::DateTime MiniLeftCounter::LoadLastLoginTime(DateTime defaultTime) const {
  const std::string text = LocalDataLoader::Instance().GetLocalStringData(LAST_LOGIN_TIME_KEY);
  return text.empty() ? defaultTime : GachaFunction::ParseDateTime(text);
}

int64_t MiniLeftCounter::LoadLeftTime(std::string_view key) {
  return TimeSpanText::Parse(LocalDataLoader::Instance().GetLocalStringData(key));
}

void MiniLeftCounter::SaveLeftTime(std::string_view key, int64_t leftTime) {
  LocalDataLoader::Instance().SaveLocalData(key, TimeSpanText::Format(leftTime));
}

void MiniLeftCounter::Stamp(DateTime now) {
  LocalDataLoader::Batch batch;
  LocalDataLoader::Instance().SaveLocalData(LAST_LOGIN_TIME_KEY, GachaFunction::DateTimeToString(now));
  lastLoginTime = now;
  // Taken together with lastLoginTime, so that NowFromStamp can add the seconds since: 4.5 s later
  // it gives the stamp plus 45,000,000 ticks.
  stampedAt_ = platform::Time::unscaledTime();
  for (MiniGameType type : {MiniGameType::THREE_SORT, MiniGameType::BLOCK_POP})
    if (Count(type) < MAX_LEFT_MINI) SaveLeftTime(KeyOf(type), Left(type));
}

MiniLeftCounter::DateTime MiniLeftCounter::NowFromStamp() const {
  const double seconds = static_cast<double>(platform::Time::unscaledTime() - stampedAt_);
  return lastLoginTime.AddTicks(static_cast<int64_t>(seconds * TimeSpanText::kTicksPerSecond));
}

void MiniLeftCounter::StampNow() {
  if (TimeManager* time = TimeManager::Instance()) time->GetNetTime(this, [this](DateTime now) { Stamp(now); });
  else Stamp(DateTime::Now());
}

void MiniLeftCounter::ResumeCredit(DateTime now) {
  // Uses the remaining times in memory, not the stored ones, because the countdown holds them
  // still during the pause.
  CreditAway(now.Ticks() - lastLoginTime.Ticks(), leftTime, leftTimeSec);
  Stamp(now);
}

void MiniLeftCounter::OnApplicationPause(bool paused) {
  // Before login there is no stamp to work from, and a repeated notice of the same state must not
  // stamp or credit twice.
  if (!isLogin || paused == paused_) return;
  paused_ = paused;
  if (paused) {
    StampNow();
    return;
  }
  if (TimeManager* time = TimeManager::Instance()) time->GetNetTime(this, [this](DateTime now) { ResumeCredit(now); });
  else ResumeCredit(DateTime::Now());
}

platform::Routine MiniLeftCounter::StampRoutine() {
  const platform::WaitForSecondsRealtime wait(kStampSeconds);
  while (true) {
    co_await wait;
    // Stamping in the background would move lastLoginTime on while the remaining times stand
    // still, and that time away would be lost.
    if (!paused_) StampNow();
  }
}

platform::Routine MiniLeftCounter::CountdownRoutine() {
  const platform::WaitForSecondsRealtime second(1);
  while (true) {
    co_await second;
    if (paused_) continue;
    Tick(MiniGameType::THREE_SORT);
    Tick(MiniGameType::BLOCK_POP);
    MiniLeftEvents::Current().OnLeftTickEvent.Invoke();
  }
}

void MiniLeftCounter::Tick(MiniGameType type) {
  if (Count(type) >= MAX_LEFT_MINI) return;
  int64_t& left = LeftOf(type);
  left -= TimeSpanText::kTicksPerSecond;
  if (left > 0) return;
  Add(type, 1);
  // From 3 tickets the count becomes 4 and a new cooldown starts; from 4 it becomes 5 and left
  // stays expired until a spend from full resets it.
  if (Count(type) < MAX_LEFT_MINI) left = COOL_TIME;
}

}  // namespace brisora
