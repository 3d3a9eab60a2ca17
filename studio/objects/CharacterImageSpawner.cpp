/*
 * Fills a spawned avatar image from the user's character slots. SetUp returns false without
 * touching the object when it is no CharacterImage, there are no slots, or the index lies outside
 * the list.
 */
#include "studio/objects/CharacterImageSpawner.h"

#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "studio/objects/CharacterImage.h"

namespace brisora {

bool CharacterImageSpawner::SetUp(StudioObject& obj, int index) {
  auto* image = dynamic_cast<CharacterImage*>(&obj);
  User* user = User::Instance();
  CharacterSlots* slots = user ? user->characterSlots : nullptr;
  if (!image || !slots || index < 0 || static_cast<size_t>(index) >= slots->CharacterPartsDataList().size())
    return false;
  image->SetCharacter(slots->CharacterPartsDataList()[static_cast<size_t>(index)], CharacterImage::kDefaultPose);
  image->transform().set_localPosition({0, 0, 0});
  return true;
}

}  // namespace brisora
