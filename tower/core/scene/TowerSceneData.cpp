/*
 * Fills the managers' lists from constants in code. Sounds are looked up by name in the audio
 * system and appended to the sound manager's lists, while the achievement and best-score tables
 * are assigned whole to the data manager. The two fills are independent of each other.
 */
#include "tower/core/scene/TowerSceneData.h"

#include <string>

#include "platform/audio/AudioSystem.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_SoundManager.h"

namespace brisora {

namespace {

// Position is meaning here: an entry's index is cast to SFX, so a new name must sit at its enum
// value. "ButtonClick" at index 1 becomes SFX 1 and loads "Tower_ButtonClick".
constexpr const char* kSfxNames[] = {
    "BlockPop", "ButtonClick", "Clear", "GoodPop", "ScoreUp", "Purchase", "GetCoin", "Reward",
    "GameStartButtonClick", "StartButtonDisappear", "ItemMove", "ItemRemove", "ItemRotate", "ItemSet", "Failed",
    "Perfect", "Firework", "GachaReady", "LoginIntro", "Capture"};

// Aims and rewards are parallel lists, one entry per stage, and must have the same length.
C_AchievementData Achievement(AchievementType type, AchievementKind kind, AchievementRewardType reward,
                              const char* title, std::vector<int> aims, std::vector<int> rewards) {
  C_AchievementData a;
  a.type = type;
  a.kind = kind;
  a.rewardType = reward;
  a.title = title;
  a.description = "&x / &y";
  a.aimValue = std::move(aims);
  a.rewardAmount = std::move(rewards);
  return a;
}

// The item id stays 0 unless given; the coin and gem rows below leave it out.
C_AchievementDataBestScore BestScore(int before, int target, AchievementRewardType type, int amount, int item = 0) {
  C_AchievementDataBestScore b;
  b.beforeTargetScore = before;
  b.targetScore = target;
  b.rewardType = type;
  b.rewardAmount = amount;
  b.rewardItemId = item;
  return b;
}

}  // namespace

// A clip that is not found is skipped, so the lists may have gaps; entries therefore carry their
// own id. Each call appends, so a second one would add the sounds again.
void TowerSceneData::FillSounds(M_SoundManager& sound) {
  auto& audio = platform::audio::AudioSystem::Instance();
  for (int i = 0; i < static_cast<int>(std::size(kSfxNames)); ++i)
    if (auto clip = audio.Clip(std::string("Tower_") + kSfxNames[i])) sound.sfxResources.push_back({static_cast<SFX>(i), clip});
  if (auto clip = audio.Clip("Tower_LobbyBGM")) sound.bgmResources.push_back({BGM::Lobby, clip});
  if (auto clip = audio.Clip("Tower_InGameBGM")) sound.bgmResources.push_back({BGM::InGame, clip});
}

void TowerSceneData::FillTables(M_DataManager& data) {
  using T = AchievementType;
  using K = AchievementKind;
  using R = AchievementRewardType;
  // Aims pair with rewards by position: playing 3 games is matched with 300 coins, 5 games with
  // 500.
  data.achievementData = {
      Achievement(T::Daily, K::PlayMainGame, R::Coin, "Play the tower game", {3, 5}, {300, 500}),
      Achievement(T::Daily, K::BlockPop, R::Gem, "Pop blocks", {200}, {5}),
      Achievement(T::General, K::ClearQuest, R::Coin, "Clear quests", {10, 50, 100}, {1000, 3000, 6000}),
      Achievement(T::General, K::RedBlockSameTimePop, R::Item, "Pop red blocks at once", {5, 10}, {3, 6}),
      Achievement(T::General, K::BlueBlockSameTimePop, R::Gem, "Pop blue blocks at once", {5, 10}, {3, 6}),
      Achievement(T::General, K::RiseBuiding, R::Coin, "Raise the tower", {2, 5, 10}, {500, 2000, 5000}),
      Achievement(T::Daily, K::EditRoom, R::Coin, "Furnish a room", {1}, {200}),
      Achievement(T::General, K::UseCoin, R::Gem, "Spend coins on rooms", {10000, 50000, 200000}, {5, 10, 20}),
      Achievement(T::General, K::CollectFurniture, R::Coin, "Collect furniture", {5, 20, 50}, {500, 2000, 5000}),
  };
  // Each row starts at the score where the row before ends (0, 100, 500), so the ranges join
  // without gaps up to 900.
  data.achievementBestScoreData = {
      BestScore(0, 100, R::Coin, 500), BestScore(100, 500, R::Gem, 10), BestScore(500, 900, R::Coin, 2000),
  };
}

}  // namespace brisora
