#pragma once
// Brings a free pooled object into the picture: take it from the pool (a full pool raises
// OnFailSpawnEvent and changes nothing), switch it on, let the kind set it up, move it by the
// shared stagger, let the kind finish, select it unless the kind waits, and advance the stagger.

#include "studio/objects/StudioObjectPool.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioObjectSpawner : public platform::Behaviour<StudioObjectSpawner> {
 public:
  StudioObjectSpawner() = default;
  StudioObjectSpawner(const StudioObjectSpawner&) = delete;
  platform::Weak<StudioObjectPool> studioObjectPool;  // scene
  platform::Event<> OnFailSpawnEvent;

  brisora::StudioObjectPool* GetStudioObjectPool() const { return studioObjectPool.get(); }

  virtual void FailSpawn() { OnFailSpawnEvent.Invoke(); }
  // The placed object, or null when none was placed.
  StudioObject* Spawn(int index);

 protected:
  // Shows entry `index` on `obj`; false when there is nothing to show (the object goes back).
  virtual bool SetUp(StudioObject& obj, int index) = 0;
  virtual void AfterStagger(StudioObject&, int) {}
  virtual bool SelectsAtOnce() const { return true; }
};

}  // namespace brisora
