/*
 * Holds the animation rows allowed in the current scene, draws one at random on request and fires
 * the animator trigger of that name. A request may narrow the draw by item code or part type, and
 * falls back to the whole list when nothing matches. Separately, a coroutine that runs while the
 * component is enabled blinks the eyes, reopening them from the front rig's record. Awake() finds
 * the avatar and animator, and later steps do nothing when one is absent.
 */
#include "avatar/pose/PoseAnimManager.h"

#include <string>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterEye.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/pose/PoseAnimContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace brisora {

using CharacterCody::Character;

namespace {

template <class Keep>
std::vector<PoseAnimData> Filter(const std::vector<PoseAnimData>& rows, Keep keep) {
  std::vector<PoseAnimData> out;
  for (const PoseAnimData& row : rows)
    if (keep(row)) out.push_back(row);
  return out;
}

// Whether the '/'-separated list names `name` exactly.
bool ListsName(std::string_view list, std::string_view name) {
  // Compares one piece at a time, so part of a name does not match. Looking for "B" in "AA/B":
  // "AA" fails, three characters are dropped, and the remaining "B" matches. In the last piece cut
  // is npos and substr() takes all that is left.
  while (!list.empty()) {
    const size_t cut = list.find('/');
    if (list.substr(0, cut) == name) return true;
    if (cut == std::string_view::npos) break;
    list.remove_prefix(cut + 1);
  }
  return false;
}

}  // namespace

void PoseAnimManager::Awake() {
  InitPosAnimMgr();
  curPoseAnimList = GetPosAnim(Scene::LOBBY);
}

void PoseAnimManager::OnEnable() {
  // A second enable while the routine runs must not start another blinker.
  if (!blink_.running()) blink_ = StartCoroutine(Blink());
}

void PoseAnimManager::InitPosAnimMgr() {
  charDirection = gameObject()->GetComponentInChildren<CharacterDirection>(true);
  anim = gameObject()->GetComponentInChildren<platform::anim::Animator>(true);
}

std::vector<PoseAnimData> PoseAnimManager::GetPosAnim(Scene scene) {
  // Other scenes get an empty list, which makes RandomPickPlay() do nothing.
  if (scene != Scene::LOBBY && scene != Scene::CUSTOM) return {};
  const bool lobby = scene == Scene::LOBBY;
  return Filter(PoseAnimContainer::PoseAnimtDatas(),
                [lobby](const PoseAnimData& r) { return lobby ? r.isUseLobby : r.isUseCustom; });
}

void PoseAnimManager::PlayPoseAnim(int itemCode) {
  platform::Log::Debug("Play Pose Anim " + std::to_string(itemCode));
  // Code 0 stands for no particular item and skips the filter.
  if (itemCode == 0) return RandomPickPlay(curPoseAnimList);
  const auto found = GetPoseAnimWithItemCode(itemCode);
  RandomPickPlay(found.empty() ? curPoseAnimList : found);
}

void PoseAnimManager::PlayPoseAnim(CharacterPartType partType) {
  const auto found = GetPoseAnimWithPartType(partType);
  RandomPickPlay(found.empty() ? curPoseAnimList : found);
}

void PoseAnimManager::RandomPickPlay(const std::vector<PoseAnimData>& list) {
  if (list.empty()) return;
  // Range() has to leave out its upper bound here, since size() is not a valid index.
  const int pick = platform::Random::Range(0, static_cast<int>(list.size()));
  if (auto* a = anim.get()) a->SetTrigger(list[static_cast<size_t>(pick)].name);
}

std::vector<PoseAnimData> PoseAnimManager::GetPoseAnimWithItemCode(int itemCode) const {
  return Filter(curPoseAnimList, [itemCode](const PoseAnimData& r) { return r.itemCode == itemCode; });
}

std::vector<PoseAnimData> PoseAnimManager::GetPoseAnimWithPartType(CharacterPartType partType) const {
  const std::string_view name = CharacterSpriteContainer::GetPartTypeName(partType);
  // An empty name would otherwise match an empty piece, as in "A//B".
  if (name.empty()) return {};
  return Filter(curPoseAnimList,
                [name](const PoseAnimData& r) { return r.partType != "0" && ListsName(r.partType, name); });
}

void PoseAnimManager::CloseFrontEye() {
  CharacterDirection* avatar = charDirection.get();
  Character* front = avatar ? avatar->FrontCharacter() : nullptr;
  // Changes only the part and not Data().eye, which RestoreEyes() reads to bring the eye back.
  if (CharacterEye* eye = front ? front->CharacterEye() : nullptr) eye->SetPart(kClosedEye);
}

// The avatar's own eye (its front rig's record) goes back on both rigs.
void PoseAnimManager::RestoreEyes() {
  CharacterDirection* avatar = charDirection.get();
  Character* front = avatar ? avatar->FrontCharacter() : nullptr;
  if (!front) return;
  const int code = front->Data().eye;
  for (Character* rig : {front, avatar->SideCharacter()})
    if (CharacterEye* eye = rig ? rig->CharacterEye() : nullptr) eye->SetPart(code);
}

platform::Routine PoseAnimManager::Blink() {
  for (;;) {
    co_await platform::WaitForSeconds(static_cast<float>(platform::Random::Range(2, 6)));
    CloseFrontEye();
    // A draw of 0 gives a double blink: closed, open and closed again for 0.15 s each, 0.45 s in
    // all instead of 0.15 s.
    const bool twice = platform::Random::Range(0, 4) == 0;
    co_await platform::WaitForSeconds(kBlinkSeconds);
    RestoreEyes();
    if (!twice) continue;
    co_await platform::WaitForSeconds(kBlinkSeconds);
    CloseFrontEye();
    co_await platform::WaitForSeconds(kBlinkSeconds);
    RestoreEyes();
  }
}

}  // namespace brisora
