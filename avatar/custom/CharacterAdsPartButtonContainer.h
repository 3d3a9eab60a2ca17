#pragma once
// The advertisement row of the part picker: today's offers of the shown category (of every
// accessory type for the accessories), after empty cells that complete the owned items' last row.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class CharacterAdsPartButton;

class CharacterAdsPartButtonContainer : public platform::Behaviour<CharacterAdsPartButtonContainer> {
 public:
  static constexpr int kFirstAcc = 14;

  CharacterAdsPartButtonContainer() = default;
  CharacterAdsPartButtonContainer(const CharacterAdsPartButtonContainer&) = delete;  // holds an event

  std::vector<platform::Weak<CharacterAdsPartButton>> characterAdsPartButton;  // scene, ten
  std::vector<platform::Weak<platform::GameObject>> empButtons;                // scene, four
  platform::Event<> OnGetItemEvent;

  void SetAdsPartButton(CharacterPartType type, int empCount);
  void ActiveAccButton();
  bool GetHasItem(int itemCode) const;
  void OnReset() { OnGetItemEvent.Invoke(); }

 private:
  void Give(size_t button, int code);
};

}  // namespace brisora
