/*
 * Static rules for the heart pass, worked out from values the caller passes in: whether a step is
 * claimed, how it looks, how full its bar is and where the row scrolls. Only ReceiveReward and the
 * CheckReceiveReward that takes a step touch the signed-in user, through its clearHeartPass
 * string. Step positions index heartPassDatas directly, so callers must pass a valid one.
 */
#include "lobby/rewards/HeartPassDataLoader.h"

#include <algorithm>

#include "online/player/User.h"
#include "online/stores/UserDB.h"

namespace brisora {

// Compares whole pieces between slashes, so index 1 is not found in "10/2". For the last piece end
// is the list's size, which puts start past it and ends the loop.
bool HeartPassDataLoader::CheckReceiveReward(std::string_view clear, int idx) {
  const std::string want = std::to_string(idx);
  size_t start = 0;
  while (start <= clear.size() && !clear.empty()) {
    const size_t end = std::min(clear.find('/', start), clear.size());
    if (clear.substr(start, end - start) == want) return true;
    start = end + 1;
  }
  return false;
}

bool HeartPassDataLoader::CheckReceiveReward(const HeartPassData& step) {
  User* user = User::Instance();
  return user && CheckReceiveReward(user->userData.clearHeartPass, step.idx);
}

std::string HeartPassDataLoader::Appended(std::string_view clear, int idx) {
  std::string out(clear);
  if (!out.empty()) out += '/';
  return out + std::to_string(idx);
}

// Adds the index without searching for it first; the caller must have checked that the step is
// unclaimed.
void HeartPassDataLoader::ReceiveReward(const HeartPassData& step) {
  User* user = User::Instance();
  if (!user) return;
  user->userData.clearHeartPass = Appended(user->userData.clearHeartPass, step.idx);
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("clearHeartPass", user->userData.clearHeartPass);
}

ResultType HeartPassDataLoader::Look(const HeartPassSetting& setting, int i, int hearts, bool claimed) {
  if (hearts < setting.heartPassDatas[static_cast<size_t>(i)].goalHeart) return ResultType::NONE;
  return claimed ? ResultType::RECEIVE : ResultType::CLEAR;
}

// With the default ladder, 45 hearts on step 2 give (45 - 30) / (60 - 30) = 0.5. The previous goal
// is found through the step's idx, so idx must equal its position in the list. The goal <=
// previous test keeps the division away from zero.
float HeartPassDataLoader::Fill(const HeartPassSetting& setting, int i, int hearts) {
  const auto& steps = setting.heartPassDatas;
  const int goal = steps[static_cast<size_t>(i)].goalHeart;
  if (hearts >= goal) return 1;
  const int previous = i > 0 ? steps[static_cast<size_t>(steps[static_cast<size_t>(i)].idx - 1)].goalHeart : 0;
  if (goal <= previous) return 0;
  return std::clamp(static_cast<float>(hearts - previous) / static_cast<float>(goal - previous), 0.0f, 1.0f);
}

// 45 hearts give 2, since goal 30 is reached and 60 is not.
int HeartPassDataLoader::TargetPanel(const HeartPassSetting& setting, int hearts) {
  const auto& steps = setting.heartPassDatas;
  for (size_t i = 1; i < steps.size(); ++i)
    if (hearts < steps[i].goalHeart) return static_cast<int>(i);
  return kNoTarget;
}

// x is the right edge of the panel after the target, at 260 per panel: target 2 gives 1040. In a
// 960 view over 1940 of content that scrolls to 80 / 980, about 0.08.
float HeartPassDataLoader::ScrollFor(int target, int panelCount, float visibleWidth, float contentWidth) {
  const float x = 520.0f + 260.0f * static_cast<float>(target);
  if (visibleWidth >= x) return 0;
  if (target < panelCount - 1 && contentWidth > visibleWidth) return (x - visibleWidth) / (contentWidth - visibleWidth);
  return 1;
}

}  // namespace brisora
