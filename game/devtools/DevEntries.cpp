/*
 * Adds developer buttons to the lobby and builds the world vote when one was asked for. The vote
 * needs the world's objects, so the lobby button only sets a flag in a service of the current App.
 * AddToWorld, called once the world scene is built, reads that flag and clears it, so one press
 * gives one vote.
 */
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
#include "world/base/WorldManager.h"
#include "world/npc/NPCManager.h"

namespace brisora {

namespace {

using K = UiKit;

constexpr platform::Color kDevButton{0.7f, 0.72f, 0.78f};
constexpr platform::Vector2 kVoteHost{-6.5f, 5.5f};  // the vote's host, in view of the arrival, clear of the buttons

// The world vote asked for by the lobby's developer button, for the next world.
struct WorldVoteAsked : platform::Service {
  bool asked = false;
};

// In the lobby's left margin, between the profile card and the slot row.
platform::ui::Button* DevButton(const char* name, platform::GameObject* canvas, float y, const char* text) {
  const K::TextLook look{.size = 36, .color = UiPalette::kInkTool, .shrinkTo = 22};
  return K::Button(name, canvas, {{300, 100}, {-380, y}}, kDevButton, {.text = text, .look = look, .inset = {8, 4}});
}

}  // namespace

void DevEntries::AddToLobby(platform::GameObject* canvas, std::function<void()> toWorld) {
  DevButton("btnDevOXQuiz", canvas, 250, "OX quiz")->onClick.Add([] {
    RoomNetworkManager::Instance().JoinOXQuizRoom(kOXQuizRoom);
  });
  // The flag is set before toWorld runs, so it is already there if toWorld builds the world at
  // once.
  DevButton("btnDevWorldVote", canvas, 130, "World vote")->onClick.Add([toWorld = std::move(toWorld)] {
    platform::App::Current().services().GetOrCreate<WorldVoteAsked>().asked = true;
    if (toWorld) toWorld();
  });
}

void DevEntries::AddTowerEntries(platform::GameObject* canvas, std::function<void(const char*)> toScene) {
  DevButton("btnDevTower", canvas, 10, "Tower")->onClick.Add([toScene] {
    if (toScene) toScene("TowerLobby");
  });
}

void DevEntries::AddToWorld() {
  auto& asked = platform::App::Current().services().GetOrCreate<WorldVoteAsked>();
  WorldManager* root = platform::App::Current().FindObjectOfType<WorldManager>();
  // The exchange comes first in the condition, so the request is used up even when no WorldManager
  // is found.
  if (!std::exchange(asked.asked, false) || !root) return;
  NPCManager* npcs = root->gameObject()->GetComponentInChildren<NPCManager>(true);
  std::vector<platform::Weak<NPC>> none;
  // Without an NPCManager the vote is still built, with an empty NPC list.
  WorldVoteManager* vote = WorldVoteManager::Build(root->gameObject(), kVoteHost, npcs ? npcs->npcs : none);
  vote->startSchedule = true;
}

}  // namespace brisora

#endif
