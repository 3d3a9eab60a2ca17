/*
 * Dresses the avatar from the user's selected slot, then turns board events into animations. The
 * isFever flag, set and cleared by the hammer events, decides whether a move gets a reaction.
 */
#include "minigames/threesort/screen/ArrangeBoxCharacter.h"

#include "avatar/pose/CharacterTAnim.h"
#include "avatar/rig/CharacterDirection.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "online/player/User.h"
#include "platform/core/Random.h"

namespace brisora {

void ArrangeBoxCharacter::Start() {
  // Comes before the game check, so the avatar is dressed and greets even when no game is linked.
  SetCharacter();
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  ThreeSortBoard& board = game->Board();
  onMove_ = board.select.MoveEvent.Subscribe(this, [this](int line) { SetMoveCallback(line); });
  onStart_ = board.popControl.OnStartHammerEvent.Subscribe(this, [this] { OnFeverMode(); });
  onEnd_ = board.popControl.OnEndHammerEvent.Subscribe(this, [this] { OffFeverMode(); });
}

void ArrangeBoxCharacter::Play(int index) {
  if (CharacterTAnim* anim = characterTAnim.get()) anim->PlayAnimation(index);
}

void ArrangeBoxCharacter::SetCharacter() {
  CharacterDirection* avatar = characterDirection.get();
  const User* user = User::Instance();
  if (avatar && user) {
    const UserData& data = user->userData;
    // With a slot index outside the list the avatar keeps the parts it has, and the greeting still
    // plays.
    if (data.selectSlot >= 0 && data.selectSlot < static_cast<int>(data.slotsData.size())) {
      const CharacterData& outfit = data.slotsData[static_cast<size_t>(data.selectSlot)];
      avatar->FrontCharacter()->SetPartsData(outfit);
      avatar->SideCharacter()->SetPartsData(outfit);
    }
  }
  Play(20);
}

void ArrangeBoxCharacter::SetMoveCallback(int /*line*/) {
  if (!isFever) Play(platform::Random::Range(0, 2) == 0 ? 24 : 25);
}

void ArrangeBoxCharacter::OnFeverMode() {
  isFever = true;
  Play(26);
}

// Plays nothing itself; the next move replaces the fever animation.
void ArrangeBoxCharacter::OffFeverMode() { isFever = false; }

}  // namespace brisora
