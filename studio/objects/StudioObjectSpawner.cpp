/*
 * Runs the shared placing sequence, with the kind's hooks called between the fixed steps. A failed
 * spawn leaves the stagger where it was.
 */
#include "studio/objects/StudioObjectSpawner.h"

#include "studio/objects/StudioSpawnStagger.h"
#include "platform/core/GameObject.h"

namespace brisora {

StudioObject* StudioObjectSpawner::Spawn(int index) {
  brisora::StudioObjectPool* pool = GetStudioObjectPool();
  StudioObject* obj = pool ? pool->GetPool() : nullptr;
  if (!obj) {
    FailSpawn();
    return nullptr;
  }
  obj->SetActive();
  // SetUp may itself send the object back to the pool, so its result alone does not prove that the
  // object was placed.
  if (!SetUp(*obj, index) || !obj->InPicture()) {
    if (obj->InPicture()) obj->SetDisable();
    return nullptr;
  }
  StudioSpawnStagger& stagger = StudioSpawnStagger::Of(app());
  // Counter 3 moves the object 30 right and 30 down.
  const float offset = StudioSpawnStagger::kStep * static_cast<float>(stagger.addPosStack);
  obj->transform().set_position(obj->transform().position() + platform::Vector3{offset, -offset, 0});
  AfterStagger(*obj, index);
  if (SelectsAtOnce()) obj->OnSelect();
  stagger.Advance();
  return obj;
}

}  // namespace brisora
