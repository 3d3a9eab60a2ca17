/*
 * Playing an index finds its table row, turns the avatar, fires an animator trigger and starts a
 * coroutine that looks after the face. The coroutine overrides the eyes, waits for the clip plus
 * one second, then restores the face and plays animation 1, unless the row loops. keptEye_ and
 * keptEmoticon_ carry the front rig's own values from the override to the restoration, even when
 * other playbacks cut in between.
 */
#include "avatar/pose/CharacterTAnim.h"

#include <string>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterEye.h"
#include "records/avatar/CharacterPartType.h"
#include "avatar/pose/CharacterPoseData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/pose/WorldAnimContainer.h"
#include "platform/core/Log.h"

namespace brisora {

using CharacterCody::Character;

const WorldAnimData* CharacterTAnim::GetWorldAnimDataToIndex(int index) {
  const auto& rows = WorldAnimContainer::WorldAnimtDatas();
  // A matching idx wins over a position. With idx values 5 and 0, index 0 gives the second row;
  // index 1 matches no idx and gives the second row by position.
  for (const WorldAnimData& row : rows)
    if (row.idx == index) return &row;
  if (index >= 0 && static_cast<size_t>(index) < rows.size()) return &rows[static_cast<size_t>(index)];
  return nullptr;
}

void CharacterTAnim::PlayAnimation(int index) {
  const WorldAnimData* row = GetWorldAnimDataToIndex(index);
  if (!row) {
    platform::Log::Warning("no avatar animation " + std::to_string(index));
    return;
  }
  if (CharacterDirection* avatar = characterDirection.get())
    avatar->SetDirection(CharacterPoseData::ParseDirection(row->direction).value_or(CharacterDirectionType::F));
  if (auto* a = animator.get()) a->SetTrigger(std::to_string(index));
  // Stops an earlier playback before it can restore the face or start animation 1 in the middle of
  // this one.
  StopAllCoroutines();
  StartCoroutine(Expression(row));
}

void CharacterTAnim::KeepEye() {
  // If a playback is interrupted, the record may still hold its override. Keeping the first value
  // stops that override from being taken for the avatar's own eye.
  if (keptEye_) return;
  CharacterDirection* avatar = characterDirection.get();
  Character* front = avatar ? avatar->FrontCharacter() : nullptr;
  if (!front) return;
  keptEye_ = front->Data().eye;
  keptEmoticon_ = front->Data().emoticonIndex;
}

void CharacterTAnim::RestoreFaceAndEffect() {
  CharacterDirection* avatar = characterDirection.get();
  if (!avatar) return;
  Character* rigs[] = {avatar->FrontCharacter(), avatar->SideCharacter()};
  for (Character* rig : rigs) {
    if (!rig) continue;
    rig->SetExpression(0);
    if (keptEye_) {
      rig->Data().eye = *keptEye_;
      rig->Data().emoticonIndex = *keptEmoticon_;
    }
  }
  keptEye_.reset();
  keptEmoticon_.reset();
  if (!rigs[0]) return;
  // Read after the loop, so it is the restored value when one was kept.
  const int code = rigs[0]->Data().eye;
  for (Character* rig : rigs)
    if (CharacterEye* eye = rig ? rig->CharacterEye() : nullptr) eye->SetPart(code);
}

platform::Routine CharacterTAnim::Expression(const WorldAnimData* row) {
  co_await platform::NextFrame{};
  CharacterDirection* avatar = characterDirection.get();
  Character* rig = avatar ? avatar->TargetCharacter() : nullptr;
  // This sets the eye part directly, while faceExpression below goes through SetPartItem(), which
  // also writes the record and so needs KeepEye() first. When a row has both, faceExpression is
  // applied last.
  if (rig && row->itemCode != 0) {
    const CharacterSpriteContainer* sprites = rig->spriteContainer.get();
    CharacterEye* eye = rig->CharacterEye();
    if (sprites && eye) eye->SetPart(sprites->GetEmotoinEye(row->itemCode, avatar->NowDirection()));
  }
  if (rig && row->faceExpression != 0) {
    KeepEye();
    rig->SetPartItem(CharacterPartType::EYE, row->faceExpression);
  }
  // One more frame, so the trigger has been taken wherever in the frame the call came from.
  co_await platform::NextFrame{};
  const auto* a = animator.get();
  co_await platform::WaitForSeconds(a ? a->currentClipLength() : 0.0f);
  co_await platform::WaitForSeconds(1.0f);
  if (row->isLoop) co_return;
  RestoreFaceAndEffect();
  // Stays last, because PlayAnimation() stops all coroutines, this one included.
  PlayAnimation(1);
}

}  // namespace brisora
