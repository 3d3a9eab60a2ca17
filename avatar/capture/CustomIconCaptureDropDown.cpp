/*
 * Lists the part type names in type order, so an entry's index leads back to its type.
 */
#include "avatar/capture/CustomIconCaptureDropDown.h"

#include <string>
#include <vector>

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CustomIconCaptureDropDown::Init() {
  platform::ui::Dropdown* list = dropdown.get();
  if (!list) return;
  std::vector<std::string> names;
  names.reserve(kLastType - kFirstType + 1);
  for (int t = kFirstType; t <= kLastType; ++t)
    names.emplace_back(CharacterSpriteContainer::GetPartTypeName(static_cast<CharacterPartType>(t)));
  // Init runs from Awake and from the builder, so clearing avoids doubled entries.
  list->ClearOptions();
  list->AddOptions(names);
}

}  // namespace brisora
