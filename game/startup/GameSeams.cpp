#include "game/startup/GameSeams.h"

#include <optional>
#include <string_view>

#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/CrashReportManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/catalog/SubPartsLoader.h"
#include "avatar/items/AvatarStores.h"
#include "lobby/quests/QuestManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/backend/OnlineEvents.h"
#include "online/backend/OnlineSounds.h"
#include "online/player/PlayerHooks.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"

namespace brisora {

namespace {

void ConnectOnlineServices() {
  OnlineEvents::Install(
      [](std::string_view name) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog(name);
      },
      [](std::string_view userId) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->Init(userId);
        CrashReportManager().Init(userId);
      });
  OnlineSounds::Install([](std::string_view soundName) {
    std::optional<SoundName> name = ParseSoundName(soundName);
    if (SoundManager* s = SoundManager::Instance(); s && name) s->PlaySound(*name, SoundType::EFFECT);
  });
}

}  // namespace

void GameSeams::InstallPlayerChores() {
  PlayerHooks hooks;
  hooks.attachStores = &AvatarStores::Attach;
  hooks.initSlots = &AvatarStores::InitSlots;
  hooks.initItems = &AvatarStores::InitItems;
  hooks.saveTutorialState = [](bool hasTutorial, bool newPlayer) {
    if (newPlayer || TutorialManager::Instance()) TutorialManager::SaveTutorialState(hasTutorial);
  };
  hooks.newDayQuests = [] {
    QuestManager& quests = QuestManager::Instance();
    quests.ResetDailyQuestprogress();
    quests.SetDailyQuest(QuestManager::DAILY_QUEST_COUNT, false);
  };
  hooks.newDayStores = &AvatarStores::NewDay;
  hooks.emblemCode = [] { return SubPartsLoader::Instance().GetUserEmblemCode(); };
  PlayerHooks::Install(std::move(hooks));
  QuestEvents::Install(&QuestManager::CallQuestEvent);
  TutorialState::Install([]() -> std::optional<int> {
    if (!TutorialManager::Instance()) return std::nullopt;
    return TutorialManager::GetTutorialStep();
  });
}

void GameSeams::Install() {
  ConnectOnlineServices();
  InstallPlayerChores();
}

}  // namespace brisora
