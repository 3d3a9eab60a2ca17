/*
 * Gives the quiz kinds their shared checks and their countdown. The identity helpers go through
 * the avatar this part sits on and fall back to an empty id, false or null when there is none. The
 * countdown is a coroutine that works out the time left anew from the room's server clock on each
 * pass, so clients given the same start time agree on the end, even one that begins late.
 */
#include "world/activities/quiz/QuizCharFunction.h"

#include <algorithm>

#include "app/effects/EffectManager.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/quiz/QuizBoard.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora {

std::string QuizCharFunction::AskerId() const {
  const world::Character* c = character();
  return c ? c->userId() : std::string();
}

float QuizCharFunction::GetPanelHeight() {
  const QuizBoard* b = board.get();
  return b ? b->TopHeight() : 0;
}

bool QuizCharFunction::IsAsker() const {
  const world::Character* c = character();
  return c && c->IsMine();
}

// Compares the actor that sent the call with the avatar's owner, not with an id carried in the
// call's arguments.
bool QuizCharFunction::FromAsker(const platform::rooms::RemoteCall& call) const {
  const world::Character* c = character();
  return c && c->IsOwner(call.senderActor);
}

bool QuizCharFunction::FromUser(const platform::rooms::RemoteCall& call, const std::string& userId) {
  // An empty id is refused outright, so it can't match a sender whose own id is empty.
  return call.sender && !userId.empty() && call.sender->userId() == userId;
}

// Asks the local user's black list about the asker, so the answer can differ from client to
// client.
bool QuizCharFunction::AskerBlocked() const {
  const User* user = User::Instance();
  return user && user->CheckBlackList(AskerId());
}

platform::rooms::NetworkView* QuizCharFunction::View() const {
  const world::Character* c = character();
  return c ? c->view() : nullptr;
}

platform::rooms::Player* QuizCharFunction::PlayerOf(const std::string& userId) {
  const platform::rooms::Room* room = platform::rooms::RoomClient::Instance().CurrentRoom();
  if (!room || userId.empty()) return nullptr;
  for (platform::rooms::Player* p : room->players())
    if (p->userId() == userId) return p;
  return nullptr;
}

std::string QuizCharFunction::LocalUserId() { return platform::rooms::RoomClient::Instance().UserId(); }

double QuizCharFunction::NetworkTime() const { return platform::rooms::RoomClient::Of(app()).ServerTime(); }

double QuizCharFunction::Remaining(double startTime, float window) const {
  // With a start at 100, a window of 30 and a clock at 112, 18 seconds remain. Zero or less means
  // the window is over.
  return window - (NetworkTime() - startTime);
}

void QuizCharFunction::StartTimer(double startTime, float window) {
  // Ends the previous countdown first, so two of them never drive the same bar or both report the
  // end.
  StopTimer();
  timer_ = StartCoroutine(Timer(startTime, window));
}

void QuizCharFunction::StopTimer() { timer_.Stop(); }

platform::Routine QuizCharFunction::Timer(double startTime, float window) {
  while (true) {
    const double remaining = Remaining(startTime, window);
    QuizBoard* b = board.get();
    // Tested before the first wait, so a countdown begun after the window has passed empties the
    // bar and reports the end at once.
    if (remaining <= 0) {
      if (b) b->SetTimer(0);
      // Runs at most once per countdown, since the coroutine ends right after it; one stopped
      // earlier doesn't report.
      OnTimerOver();
      co_return;
    }
    if (b) b->SetTimer(static_cast<float>(remaining / window));
    // The last wait is cut to what is left: with 0.4 s remaining it waits 0.4 s, not a full
    // second, so the end isn't reported late.
    co_await platform::WaitForSeconds(static_cast<float>(std::min<double>(kTickSeconds, remaining)));
  }
}

void QuizCharFunction::Congratulate(const std::string& userId) const {
  const CharacterManager* avatars = CharacterManager::Instance();
  const world::Character* c = avatars ? avatars->GetCharacter(userId) : nullptr;
  if (!c) return;
  if (EffectManager* fx = EffectManager::Instance())
    fx->PlayEffect("Congratulate", ActivityFx::Flat(c->transform().position()));
  app().trace().Emit("effect", "Congratulate " + userId);
}

}  // namespace brisora
