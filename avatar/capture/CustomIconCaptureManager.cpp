/*
 * Links the icon tool's widgets to the icon cache. A capture turns the chosen list entry into a
 * part type and hands it to the cache. The cache reaches back through two hooks, one switching the
 * rig to a type's capture mode, the other passing records to the camera.
 */
#include "avatar/capture/CustomIconCaptureManager.h"

#include <utility>

#include "avatar/capture/CustomIconCaptureCamera.h"
#include "avatar/capture/CustomIconCaptureCharacter.h"
#include "avatar/capture/CustomIconCaptureDropDown.h"
#include "avatar/items/ItemIconCache.h"

namespace brisora {

CharacterPartType CustomIconCaptureManager::ChosenType() const {
  const CustomIconCaptureDropDown* list = captureDropDown.get();
  // Without a list or dropdown the entry is 0, which gives kFirstType (HAIR_FRONT).
  const int entry = list && list->Dropdown() ? list->Dropdown()->value() : 0;
  return static_cast<CharacterPartType>(entry + CustomIconCaptureDropDown::kFirstType);
}

void CustomIconCaptureManager::StartCapture() {
  if (ItemIconCache* cache = loader.get()) cache->LoadPartCache(ChosenType());
}

void CustomIconCaptureManager::BindCaptureHooks(ItemIconCache& cache, CustomIconCaptureCharacter& character,
                                                CustomIconCaptureCamera& camera) {
  // The hooks are stored in the cache and may outlive the rig or camera, so they hold weak
  // references and do nothing once a target is gone.
  platform::Weak<CustomIconCaptureCharacter> rig(&character);
  platform::Weak<CustomIconCaptureCamera> cam(&camera);
  platform::Weak<ItemIconCache> self(&cache);
  cache.setCaptureMode = [rig](CharacterPartType type) {
    if (CustomIconCaptureCharacter* c = rig.get()) c->SetCaptureMode(type);
  };
  cache.capture = [cam, self](std::vector<CharacterData> records, ItemIconCache::CaptureDone done) {
    CustomIconCaptureCamera* camera = cam.get();
    ItemIconCache* owner = self.get();
    // loadingPart is read when the hook runs, so the camera gets the part set at that moment, not
    // the one at binding.
    if (camera && owner) camera->Capture(std::move(records), owner->loadingPart, std::move(done));
  };
}

}  // namespace brisora
