#pragma once
// The lobby's row of slot buttons: renders the slot portraits (all of them in the first lobby of
// the run, else only the selected slot's) and shows one button per slot; ready once shown.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterCaptureCamera;
class CharacterSlot;

class CharacterSlotList : public platform::Behaviour<CharacterSlotList> {
 public:
  CharacterSlotList() = default;
  CharacterSlotList(const CharacterSlotList&) = delete;  // holds subscriptions
  static constexpr int kPortraitSize = 256;
  static constexpr int kMaxSlots = 10;

  std::vector<platform::Weak<CharacterSlot>> lobbyCharacterSlotPool;  // scene, kMaxSlots entries
  platform::Weak<CharacterCaptureCamera> characterCaptureCamera;      // scene

  bool IsInit() const { return isInit_; }
  void Init();
  void SetButtonImages();
  void UpdateAddSlotList();

  void OnDestroy() override;

 private:
  bool isInit_ = false;
  platform::SubscriptionSet slotEvents_;
};

}  // namespace brisora
