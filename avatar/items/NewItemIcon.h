#pragma once
// A new-item badge: its object is shown while some marked code lies in its range (both ends
// included). A badge that finds nothing stops listening until AddEvent, Init or
// SetIconAppearRange runs again.

#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"

namespace brisora {

class NewItemIcon : public platform::Behaviour<NewItemIcon> {
 public:
  NewItemIcon() = default;
  NewItemIcon(const NewItemIcon& o) : Behaviour(o), iconAppearRange(o.iconAppearRange), autoInit(o.autoInit) {}

  std::pair<int, int> iconAppearRange{0, 0};  // (min, max) item code; scene or Init
  bool autoInit = false;                      // scene

  bool isInit() const { return subscription_.active(); }

  void Awake() override;
  void OnDestroy() override { DisEvent(); }

  void AddEvent();
  void DisEvent();
  void Init(int minItem, int maxItem) { SetIconAppearRange(minItem, maxItem); }
  void SetIconAppearRange(int minItem, int maxItem);
  void CheckNewItem();
  bool HasNewItem() const;
  static bool HasNewItem(int minRange, int maxRange);

 private:
  platform::Subscription subscription_;
};

}  // namespace brisora
