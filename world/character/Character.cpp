/*
 * Ties an avatar's parts together and forwards calls to its movement, animation and note icon
 * managers, skipping a manager that is absent. OnNetworkInstantiate is the real start: it finds
 * the parts, reads the owner's properties, starts the managers and registers the avatar, in that
 * order. Awake has to run before it, because placing the avatar uses tr. Commands then enter at
 * DoBehaviour, and the managers call back into it to play their own animations.
 */
#include "world/character/Character.h"

#include "avatar/pose/WorldAnimContainer.h"
#include "avatar/rig/CharacterDirection.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomClient.h"
#include "world/character/CharAnimManager.h"
#include "world/character/CharMoveManager.h"
#include "world/character/CharNoteIconManager.h"
#include "world/character/CharacterManager.h"

namespace brisora::world {

using platform::rooms::Player;
using platform::rooms::RoomClient;

void Character::Awake() {
  tr = &transform();
  FindManagers();
}

void Character::FindManagers() {
  platform::GameObject& go = *gameObject();
  charMoveMgr = go.GetComponentInChildren<CharMoveManager>(true);
  charAnimMgr = go.GetComponentInChildren<CharAnimManager>(true);
  noteIconMgr = go.GetComponentInChildren<CharNoteIconManager>(true);
  characterDirection = go.GetComponentInChildren<CharacterDirection>(true);
  for (auto [anchor, name] : {std::pair{&cameraTargetTr, "cameraTargetTr"}, {&centerTargetTr, "centerTargetTr"},
                              {&profileInfoTr, "profileInfoTr"}, {&profileMenuTr, "profileMenuTr"},
                              {&AboveTr, "AboveTr"}})
    *anchor = go.FindChild(name);
}

// Forget looks the avatar up by user id, so that id must not change while it is registered.
void Character::OnDestroy() {
  if (CharacterManager* mgr = CharacterManager::Instance()) mgr->Forget(*this);
}

Player* Character::player() const {
  platform::rooms::Room* room = RoomClient::Of(app()).CurrentRoom();
  return room ? room->GetPlayer(playerActor) : nullptr;
}

platform::rooms::NetworkView* Character::view() const {
  return gameObject()->GetComponent<platform::rooms::NetworkView>();
}

bool Character::IsMine() const {
  const platform::rooms::NetworkView* v = view();
  return v && v->IsMine();
}

void Character::OnNetworkInstantiate(const platform::rooms::InstantiateInfo& info) {
  FindManagers();
  playerActor = info.senderActor;
  // Has to come before the registration below, which files the avatar under the user id read here
  // and refuses an empty one.
  if (info.sender) ReadOwnerProperties(*info.sender);
  StartManagers();
  worldCharState = WorldCharState::NORMAL;
  charAnim_S_Heart = CharStartAnim(WorldAnimContainer::GetWorldAnimData("S_Heart"));
  charAnim = CharStartAnim();
  const User* user = User::Instance();
  // The black list is consulted for other players' avatars; the user's own keeps isBlacked false.
  if (!IsMine() && user) isBlacked = user->CheckBlackList(userId());
  if (CharacterManager* mgr = CharacterManager::Instance()) mgr->JoinPlayer(*this);
}

void Character::ReadOwnerProperties(const Player& owner) {
  const platform::rooms::PropertyTable& props = owner.customProperties();
  // Unreadable text leaves the default record, and the steps below still fill in what they can:
  // the user id from the room player, hearts and position from their own properties.
  auto info = platform::data::JsonRead<WorldCharInfo>(props.Get("WorldCharInfo").AsText());
  if (info.ok()) _worldCharInfo = std::move(info.value());
  else platform::Log::Warning("avatar of actor " + std::to_string(owner.actorNumber()) + " has no WorldCharInfo");
  if (_worldCharInfo.userId.empty()) _worldCharInfo.userId = owner.userId();
  // Applied after the record, so a separate HeartCount wins over the count inside WorldCharInfo.
  if (const auto* hearts = props.Find("HeartCount")) _worldCharInfo.charData.heartCount = hearts->AsInt();
  // Without a saved position the avatar stays where it was created.
  if (const auto* x = props.Find("CharPosX"))
    tr->set_position({x->AsFloat(), props.Get("CharPosY").AsFloat(), 0});
}

void Character::StartManagers() {
  if (CharMoveManager* move = charMoveMgr.get()) move->InitCharMoveMgr(*this);
  if (CharNoteIconManager* notes = noteIconMgr.get()) notes->InitCharNoteMgr(*this);
  if (CharAnimManager* anim = charAnimMgr.get()) anim->InitCharAnimMgr(*this);
}

// Movement goes first so that an emoticon has ended the walk before the animation manager receives
// it.
void Character::DoBehaviour(const CharBehaviour& cB) {
  if (CharMoveManager* move = charMoveMgr.get()) move->DoBehaviour(cB);
  if (activityBehaviour) activityBehaviour(cB);
  if (CharAnimManager* anim = charAnimMgr.get()) anim->DoBehaviour(cB);
}

// Refills the one charAnim record for each request, so both fields are set each time and no
// emoticon flag is left from an earlier call. The movement manager looks at the flags and not at
// the row, so an emoticon stops a walk even when its name is not in the table.
void Character::PlayNamed(const std::string& name, bool emoticon) {
  charAnim.animData = WorldAnimContainer::GetWorldAnimData(name);
  charAnim.emotionAnim = emoticon;
  DoBehaviour(charAnim);
}

void Character::PlayAnim(const std::string& name) { PlayNamed(name, false); }
void Character::PlayEmoticon(const std::string& name) { PlayNamed(name, true); }

void Character::JoinPlayer(const std::string& uId) {
  if (CharAnimManager* anim = charAnimMgr.get()) anim->JoinPlayer(uId);
}

void Character::SyncPlayer(const std::string& uId) {
  if (CharMoveManager* move = charMoveMgr.get()) move->SyncPlayer(uId);
  if (CharAnimManager* anim = charAnimMgr.get()) anim->SyncPlayer(uId);
}

WorldCharacterDirection Character::GetWorldCharDirection() const {
  const CharAnimManager* anim = charAnimMgr.get();
  return anim ? anim->GetWorldCharDirection() : WorldCharacterDirection::F;
}

void Character::SetDirection(WorldCharacterDirection dir) {
  if (CharAnimManager* anim = charAnimMgr.get()) anim->MoveDirection(dir);
}

}  // namespace brisora::world
