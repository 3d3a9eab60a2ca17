#pragma once
// The icon tool's list of part types: entry i is type i + 1, HAIR_FRONT to ACCESSORY_BACKGROUND,
// each named by its enumeration name.

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Dropdown.h"

namespace brisora {

class CustomIconCaptureDropDown : public platform::Behaviour<CustomIconCaptureDropDown> {
 public:
  static constexpr int kFirstType = static_cast<int>(CharacterPartType::HAIR_FRONT);
  static constexpr int kLastType = static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND);

  platform::Weak<platform::ui::Dropdown> dropdown;  // set in the scene
  platform::ui::Dropdown* Dropdown() const { return dropdown.get(); }

  void Init();
  void Awake() override { Init(); }
};

}  // namespace brisora
