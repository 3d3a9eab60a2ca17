/*
 * Keeps the player's quest lines and goal counters and tells listeners when they change. A line is
 * a main index plus a current step, looked up in the quest table. Init must run first: it keeps
 * the stored lines or makes new ones, and until then reported events are dropped. A report then
 * raises the normal and daily counters whose lines ask for that goal and may show the notice; a
 * claim pays and moves the line one step on.
 */
#include "lobby/quests/QuestManager.h"

#include <algorithm>

#include "app/analytics/AnalyticsManager.h"
#include "app/sound/SoundManager.h"
#include "lobby/quests/QuestInfoContainer.h"
#include "lobby/quests/QuestNoticeUI.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

namespace {

constexpr const char* kCheckedDailyQuest = "CheckedDailyQuest";
using Lines = std::vector<QuestProgressData>;

int Goal(QuestGoalType goal) { return static_cast<int>(goal); }

// The current step of a line, when it has one that counts `goal`.
const QuestInfo* StepWithGoal(const QuestProgressData& line, QuestGoalType goal) {
  // A line moved past its last step finds no row, so it gives null here and no longer asks for a
  // goal.
  const QuestInfo* step = QuestInfoContainer::GetQuestToIndex(line.mainIndex, line.subIndex);
  return step && step->QuestGoalType() == goal ? step : nullptr;
}

bool AnyLineAsks(const std::optional<Lines>& lines, QuestGoalType goal) {
  if (!lines) return false;
  return std::any_of(lines->begin(), lines->end(), [goal](const QuestProgressData& l) { return StepWithGoal(l, goal); });
}

void WriteLines(const Lines& lines, const char* list) {
  UserDB* db = UserDB::Current();
  if (!db) return;
  for (size_t i = 0; i < lines.size(); ++i) {
    const UserDB::Parents at = {"questData", list, std::to_string(i)};
    db->SaveChildrenData("mainIndex", lines[i].mainIndex, at);
    db->SaveChildrenData("subIndex", lines[i].subIndex, at);
  }
}

}  // namespace

QuestManager& QuestManager::Instance() { return platform::App::Current().services().GetOrCreate<QuestManager>(); }

// Before sign-in this gives the spare record, so callers need no null test. What is written there
// is not copied to the user's record later.
UserQuestData& QuestManager::Data() {
  User* user = User::Instance();
  return user ? user->userData.questData : spare_;
}

const UserQuestData& QuestManager::Data() const {
  const User* user = User::Instance();
  return user ? user->userData.questData : spare_;
}

void QuestManager::Init() {
  if (isInit_) return;
  if (LoadProgressQuest()) {
    OnUpdateQuestDataEvent.Invoke();
  } else {
    // Clears the counts left on this device before new lines are drawn; otherwise old progress
    // would count towards them.
    ResetDailyQuestprogress();
    CheckNullQuestData();
    SetDailyQuest(DAILY_QUEST_COUNT, true);
    SetNormalQuest();
  }
  // Set last, so events reported while the lines are being made are still dropped.
  isInit_ = true;
}

// A new player's record comes with both lists empty: that is a record without lines too.
bool QuestManager::LoadProgressQuest() {
  // An empty daily list still counts as a record, but an empty normal list does not.
  const UserQuestData& q = Data();
  return q.dailyProgressDatas && q.normalProgressDatas && !q.normalProgressDatas->empty();
}

// Creates what is absent and leaves existing lists alone, so it can be called repeatedly. The
// private savers and the loops over lines dereference these optionals and rely on it.
void QuestManager::CheckNullQuestData() {
  UserQuestData& q = Data();
  if (!q.dailyProgressDatas) q.dailyProgressDatas.emplace();
  if (!q.normalProgressDatas) q.normalProgressDatas.emplace();
  if (!q.questProgress) q.questProgress = std::vector<int>(kQuestGoalTypeCount, 0);
}

void QuestManager::AddQuestProgressArray() {
  CheckNullQuestData();
  std::vector<int>& counters = *Data().questProgress;
  // A record with fewer counters than there are goals is extended with zeros and keeps its counts.
  // This makes the indexed write in AddNormalQuestProgress valid.
  if (counters.size() < static_cast<size_t>(kQuestGoalTypeCount)) counters.resize(kQuestGoalTypeCount, 0);
}

void QuestManager::CallQuestEvent(QuestGoalType goal, int count) {
  QuestManager& q = Instance();
  if (!q.isInit_) return;
  // Tallied before the lines are consulted, so it also grows for goals that no line asks for.
  q.reported_[static_cast<size_t>(Goal(goal))] += count;
  q.AddNormalQuestProgress(goal, count);
  q.AddDailyQuestProgress(goal, count);
  q.OnUpdateQuestDataEvent.Invoke();
}

void QuestManager::AddNormalQuestProgress(QuestGoalType goal, int count) {
  AddQuestProgressArray();
  // Progress is not banked in advance: a goal that no current normal step asks for leaves its
  // counter unchanged.
  if (!HasNormalQuestGoalType(goal)) return;
  (*Data().questProgress)[static_cast<size_t>(Goal(goal))] += count;
  WriteQuestProgress();
  OnAddProgressEvent.Invoke();
  CheckClearNotice(goal);
}

void QuestManager::AddDailyQuestProgress(QuestGoalType goal, int count) {
  if (!HasDailyQuestGoalType(goal)) return;
  SetDailyQuestProgress(goal, GetDailyQuestProgress(goal) + count);
  OnAddProgressEvent.Invoke();
  CheckClearNotice(goal);
}

void QuestManager::WriteQuestProgress() {
  UserDB* db = UserDB::Current();
  if (!db) return;
  UserDB::Json counters = UserDB::Json::array();
  // The whole array is written, not just the changed counter, so the positions stay matched to the
  // goal values.
  for (int v : *Data().questProgress) counters.push_back(v);
  db->SaveChildrenData("questProgress", std::move(counters), {"questData"});
}

void QuestManager::CheckClearNotice(QuestGoalType goal) {
  if (!isInit_) return;
  AddQuestProgressArray();
  const UserQuestData& q = Data();
  const auto notice = [this](const QuestInfo& step) {
    if (QuestNoticeUI* ui = questNoticeUI.get()) ui->ShowQuestNotice(step);
  };
  // Daily lines are looked at first and the first match returns, so one call shows at most one
  // notice. The test is equality: a goal of 3 matches at 3 and no longer at 4.
  for (const QuestProgressData& line : *q.dailyProgressDatas) {
    const QuestInfo* step = StepWithGoal(line, goal);
    if (step && GetDailyQuestProgress(goal) == step->questGoalAmount) return notice(*step);
  }
  for (const QuestProgressData& line : *q.normalProgressDatas) {
    const QuestInfo* step = StepWithGoal(line, goal);
    if (step && GetNormalQuestProgress(goal) == step->questGoalAmount) return notice(*step);
  }
}

void QuestManager::SetDailyQuest(int questCount, bool isSave) {
  CheckNullQuestData();
  const int first = QuestInfo::DAILY_START_INDEX;
  // The pool is at least 1, because the maximum never falls below the first index; this keeps the
  // range for draw valid. It counts indexes, not rows, so daily main indexes must run without
  // gaps.
  const int pool = QuestInfoContainer::GetMaxDailyQuestIndex() - first + 1;
  // Capping at the pool lets the loop below end, since it accepts distinct indexes only. With 3
  // asked for and a pool of 2, it draws 2.
  const int want = std::min({questCount, DAILY_QUEST_COUNT, pool});
  std::uniform_int_distribution<int> draw(first, first + pool - 1);
  Lines lines;
  while (static_cast<int>(lines.size()) < want) {
    const int index = draw(rng_);
    const bool drawn = std::any_of(lines.begin(), lines.end(), [index](const QuestProgressData& l) { return l.mainIndex == index; });
    // New lines start at step 1.
    if (!drawn) lines.push_back({index, 1});
  }
  Data().dailyProgressDatas = std::move(lines);
  if (questCount > 0) ++dailyQuestDraws_;
  if (isSave) SaveDailyQuestDB();
  OnUpdateQuestDataEvent.Invoke();
}

// Zeroes the stored daily counter of each goal and marks the daily quests as not yet checked. The
// lines themselves are left to SetDailyQuest.
void QuestManager::ResetDailyQuestprogress() {
  LocalDataLoader& local = LocalDataLoader::Instance();
  LocalDataLoader::Batch batch;
  for (int i = 0; i < kQuestGoalTypeCount; ++i) local.SaveLocalData(GetDailyQuestProgressKey(static_cast<QuestGoalType>(i)), 0);
  local.SaveLocalData(kCheckedDailyQuest, false);
}

void QuestManager::SetNormalQuest() {
  CheckNullQuestData();
  // Makes one line per main index: with a first index of 10 and a largest of 12, n is 3 and the
  // lines are 10, 11 and 12.
  const int n = QuestInfoContainer::GetMaxNormalQuestIndex() - QuestInfo::NORMAL_START_INDEX + 1;
  Lines lines;
  for (int i = 0; i < n; ++i) lines.push_back({QuestInfo::NORMAL_START_INDEX + i, 1});
  Data().normalProgressDatas = std::move(lines);
  SaveNormalQuestDB();
}

void QuestManager::SaveDailyQuestDB() { WriteLines(*Data().dailyProgressDatas, "dailyProgressDatas"); }
void QuestManager::SaveNormalQuestDB() { WriteLines(*Data().normalProgressDatas, "normalProgressDatas"); }

void QuestManager::RecieveReward(const QuestInfo& quest) {
  const QuestInfo claimed = quest;  // the row may be the table's, the line moves on below
  if (User* user = User::Instance()) {
    if (claimed.QuestRewardType() == QuestRewardType::CRYSTAL) user->AddCrystal(claimed.questRewardValue);
    else if (claimed.QuestRewardType() == QuestRewardType::COIN) user->AddCoin(claimed.questRewardValue);
  }
  CheckNullQuestData();
  const bool daily = claimed.QuestType() == QuestType::DAILY;
  Lines& lines = daily ? *Data().dailyProgressDatas : *Data().normalProgressDatas;
  // Claiming step 2 puts the line on step 3. The goal's counter is not reset, so the next step
  // starts from the progress already made. After the last step the new index has no row and the
  // line is finished.
  for (QuestProgressData& line : lines)
    if (line.mainIndex == claimed.questMainIndex) line.subIndex = claimed.questSubIndex + 1;
  if (daily) SaveDailyQuestDB();
  else SaveNormalQuestDB();
  OnUpdateQuestDataEvent.Invoke();
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventRewardQuest(claimed);
  OnAddProgressEvent.Invoke();
}

bool QuestManager::HasClearQuest() {
  AddQuestProgressArray();
  const UserQuestData& q = Data();
  const auto done = [this](const QuestProgressData& line) {
    const QuestInfo* step = QuestInfoContainer::GetQuestToIndex(line.mainIndex, line.subIndex);
    // At least the goal, unlike the notice's equality, so a finished step still counts after
    // further progress. A line without a row is not done.
    return step && step->QuestGoalType() && ProgressOf(*step) >= step->questGoalAmount;
  };
  return std::any_of(q.dailyProgressDatas->begin(), q.dailyProgressDatas->end(), done) ||
         std::any_of(q.normalProgressDatas->begin(), q.normalProgressDatas->end(), done);
}

int QuestManager::ProgressOf(const QuestInfo& quest) const {
  const auto goal = quest.QuestGoalType();
  if (!goal) return 0;
  return quest.QuestType() == QuestType::DAILY ? GetDailyQuestProgress(*goal) : GetNormalQuestProgress(*goal);
}

std::string QuestManager::GetDailyQuestProgressKey(QuestGoalType goal) {
  // The goal's name is part of the storage key, so renaming a goal would leave its saved count
  // behind under the old key.
  return "quest_daily_progress_" + std::string(QuestGoalTypeName(goal));
}

int QuestManager::GetDailyQuestProgress(QuestGoalType goal) const {
  return LocalDataLoader::Instance().GetLocalIntigerData(GetDailyQuestProgressKey(goal));
}

void QuestManager::SetDailyQuestProgress(QuestGoalType goal, int value) {
  LocalDataLoader::Instance().SaveLocalData(GetDailyQuestProgressKey(goal), value);
}

int QuestManager::GetNormalQuestProgress(QuestGoalType goal) const {
  const UserQuestData& q = Data();
  const size_t i = static_cast<size_t>(Goal(goal));
  // This const read cannot extend the array, so an absent or short one reads as 0.
  return q.questProgress && i < q.questProgress->size() ? (*q.questProgress)[i] : 0;
}

bool QuestManager::HasDailyQuestGoalType(QuestGoalType goal) const {
  return AnyLineAsks(Data().dailyProgressDatas, goal);
}

bool QuestManager::HasNormalQuestGoalType(QuestGoalType goal) const {
  return AnyLineAsks(Data().normalProgressDatas, goal);
}

void QuestManager::SetCheckedDailyQuest(bool value) {
  LocalDataLoader::Instance().SaveLocalData(kCheckedDailyQuest, value);
  // Raised for true alone; clearing the mark is silent.
  if (value) Instance().OnShowNewDailyQuestEvent.Invoke();
}

bool QuestManager::GetCheckedDailyQuest() { return LocalDataLoader::Instance().GetLocalBooleanData(kCheckedDailyQuest); }

}  // namespace brisora
