/*
 * Holds the tabs and their press subscriptions, and keeps the marks in step through Changed.
 */
#pragma once
// The row of category tabs: exactly the tapped tab shows its mark.

#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class CustomCategoryButton;

class CustomCategoryButtonContiner : public platform::Behaviour<CustomCategoryButtonContiner> {
 public:
  CustomCategoryButtonContiner() = default;
  // The subscriptions are left out on purpose of the copy: their handlers capture the source
  // object. A copy gets its own when its Awake runs.
  CustomCategoryButtonContiner(const CustomCategoryButtonContiner& o)
      : Behaviour(o), customCategoryButtons(o.customCategoryButtons) {}

  std::vector<platform::Weak<CustomCategoryButton>> customCategoryButtons;

  void Changed(CharacterPartType type);
  void Awake() override;

 private:
  platform::SubscriptionSet presses_;
};

}  // namespace brisora
