#include "game/devtools/DevEntries.h"

#ifdef BRISORA_DEVELOPER

#include <utility>

#include "app/widgets/UiKit.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/ui/Button.h"
#include "world/activities/oxquiz/WorldVoteManager.h"
#include "world/npc/NPCManager.h"
#include "world/scene/WorldManager.h"

namespace brisora {

namespace {

using K = UiKit;

constexpr platform::Color kDevButton{0.7f, 0.72f, 0.78f};
constexpr platform::Vector2 kVoteHost{-6.5f, 5.5f};  // the vote's host, in view of the arrival, clear of the buttons

// The world vote asked for by the lobby's developer button, for the next world.
struct WorldVoteAsked : platform::Service {
  bool asked = false;
};

platform::ui::Button* DevButton(const char* name, platform::GameObject* canvas, float x, const char* text,
                                float y = -590) {
  const K::TextLook look{.size = 36, .color = UiPalette::kInkTool, .shrinkTo = 22};
  return K::Button(name, canvas, {{400, 110}, {x, y}}, kDevButton, {.text = text, .look = look, .inset = {8, 4}});
}

}  // namespace

void DevEntries::AddToLobby(platform::GameObject* canvas, std::function<void()> toWorld) {
  DevButton("btnDevOXQuiz", canvas, -260, "OX quiz")->onClick.Add([] {
    RoomNetworkManager::Instance().JoinOXQuizRoom(kOXQuizRoom);
  });
  DevButton("btnDevWorldVote", canvas, 260, "World vote")->onClick.Add([toWorld = std::move(toWorld)] {
    platform::App::Current().services().GetOrCreate<WorldVoteAsked>().asked = true;
    if (toWorld) toWorld();
  });
}

void DevEntries::AddMiniGameEntry(platform::GameObject* canvas, std::function<void()> toList) {
  DevButton("btnDevMiniGame", canvas, -260, "Mini-games", -460)->onClick.Add([toList = std::move(toList)] {
    if (toList) toList();
  });
}

void DevEntries::AddTowerEntry(platform::GameObject* canvas, std::function<void()> toTower) {
  DevButton("btnDevTower", canvas, 260, "Tower", -460)->onClick.Add([toTower = std::move(toTower)] {
    if (toTower) toTower();
  });
}

void DevEntries::AddToWorld() {
  auto& asked = platform::App::Current().services().GetOrCreate<WorldVoteAsked>();
  WorldManager* root = platform::App::Current().FindObjectOfType<WorldManager>();
  if (!std::exchange(asked.asked, false) || !root) return;
  NPCManager* npcs = root->gameObject()->GetComponentInChildren<NPCManager>(true);
  std::vector<platform::Weak<NPC>> none;
  WorldVoteManager* vote = WorldVoteManager::Build(root->gameObject(), kVoteHost, npcs ? npcs->npcs : none);
  vote->startSchedule = true;
}

}  // namespace brisora

#endif
