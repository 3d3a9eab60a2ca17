#pragma once
// Reports a scene change for its scene on demand (bound to a control or an animation).

#include "records/online/Scene.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class SceneMoveLogger : public platform::Behaviour<SceneMoveLogger> {
 public:
  Scene scene = Scene::TITLE;  // set in the scene
  void EventLog();
};

}  // namespace brisora
