/*
 * Answers the chat's questions from the live characters. The per-player queries look the character
 * up afresh through Find and give a neutral answer when there is none: false, an empty name, null
 * or a default height. The quiz height comes from a callback kept in the app's services, which
 * QuizPanelHeight calls with the character found.
 */
#include "world/chat/WorldChatAvatars.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "world/character/CharacterManager.h"

namespace brisora {

namespace {
// Holds the callback per app rather than in a global; empty until installed.
struct QuizPanelHeightSlot : platform::Service {
  WorldChatAvatars::PanelHeight height;
};
}  // namespace

void WorldChatAvatars::InstallQuizPanelHeight(platform::App& app, PanelHeight height) {
  // A later install replaces the earlier callback.
  app.services().GetOrCreate<QuizPanelHeightSlot>().height = std::move(height);
}

world::Character* WorldChatAvatars::Find(std::string_view userId) {
  const CharacterManager* characters = CharacterManager::Instance();
  if (!characters || userId.empty()) return nullptr;
  return characters->GetCharacter(std::string(userId));
}

std::string WorldChatAvatars::LocalUserId() const { return platform::rooms::RoomClient::Instance().UserId(); }

bool WorldChatAvatars::Present(std::string_view userId) const { return Find(userId) != nullptr; }

std::string WorldChatAvatars::Name(std::string_view userId) const {
  const world::Character* c = Find(userId);
  return c ? c->worldCharInfo().charData.name : std::string();
}

bool WorldChatAvatars::Blocked(std::string_view userId) const {
  const world::Character* c = Find(userId);
  return c && c->isBlacked;
}

platform::GameObject* WorldChatAvatars::Object(std::string_view userId) const {
  world::Character* c = Find(userId);
  return c ? c->gameObject() : nullptr;
}

float WorldChatAvatars::BalloonHeight(std::string_view userId) const {
  const world::Character* c = Find(userId);
  const platform::GameObject* above = c ? c->AboveTr.get() : nullptr;
  // Without a character or its anchor, the base class's height is used.
  return above ? above->transform().localPosition().y : ChatAvatars::BalloonHeight(userId);
}

float WorldChatAvatars::QuizPanelHeight(std::string_view userId) const {
  world::Character* c = Find(userId);
  if (!c) return 0;
  const auto& slot = platform::App::Current().services().GetOrCreate<QuizPanelHeightSlot>();
  // The slot may have just been created empty, and calling an empty std::function would throw.
  return slot.height ? slot.height(*c) : 0;
}

}  // namespace brisora
