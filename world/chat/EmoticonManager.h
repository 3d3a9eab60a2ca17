#pragma once
// The emoticons of the world: the list of visible animation rows (built once, in table order), the
// lookup of any row by name, and playing one on the local avatar. A player shut out by blocks gets
// the function-block warning, a seated avatar the toast "message_cannot_act"; the stage's main
// dancer hands the emoticon to the dance stage through `mainDancerDance`. The local avatar is the
// world registry's (CharacterManager); the seams below replace it where they are set (tests).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "records/avatar/WorldAnimData.h"
#include "world/chat/EmoticonItemData.h"

namespace brisora {

class EmoticonManager : public platform::Behaviour<EmoticonManager> {
 public:
  std::vector<EmoticonItemData> emoticonItemDataList;

  // Seams.
  std::function<bool()> isShutOut;          // default: BenManager's check
  std::function<bool()> hasLocalAvatar;     // default: the registry has the own avatar
  std::function<bool()> localSeated;        // default: the own avatar's state is SITDOWN
  std::function<void(const WorldAnimData&)> playOnLocalAvatar;  // default: Character::PlayEmoticon
  // The dance stage's hook: true when the local player is the main dancer and the stage took the
  // trigger as its dance.
  std::function<bool(const std::string& trigger)> mainDancerDance;
  std::function<int()> selectedAvatarHearts;  // default: the selected slot's heartCount
  std::function<void(bool shown)> showChatPanel;

  static EmoticonManager* Instance();

  void InitEmoticonMgr() {}
  // The first row of that name in the animation table, or null.
  static const WorldAnimData* GetWorldAnimData(std::string_view _aT);
  void PlayEmoticon(const EmoticonItemData* item);
  void OnClickedOpenEmoticonPanel();
  void CloseEmotionPanel();
  int SelectedAvatarHearts() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildList();
};

}  // namespace brisora
