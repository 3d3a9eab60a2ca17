/*
 * Drives seven control objects from one flag, the default button opposite to the other six, so
 * either mode undoes the other; null pointers are skipped.
 */
#include "studio/scene/StudioButtonCanvas.h"

#include "platform/core/GameObject.h"

namespace brisora {

void StudioButtonCanvas::Show(bool normal) {
  for (const auto* weak : {&buttonScroll, &trashButton, &screenShotButton, &studioObjectTrashImage, &sceneButton,
                           &previosButton})
    if (platform::GameObject* go = weak->get()) go->SetActive(normal);
  if (platform::GameObject* back = defaultButton.get()) back->SetActive(!normal);
}

void StudioButtonCanvas::SetDefault() { Show(true); }
void StudioButtonCanvas::SetFullScreenMode() { Show(false); }

}  // namespace brisora
