#pragma once
// A group of decorations of the main page that are switched on and off together.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class ShopMaskScrollObject : public platform::Behaviour<ShopMaskScrollObject> {
 public:
  ShopMaskScrollObject() = default;
  ShopMaskScrollObject(const ShopMaskScrollObject& o) : Behaviour(o), renderObj(o.renderObj) {}

  std::vector<platform::Weak<platform::GameObject>> renderObj;  // scene

  void SetActiveObjects() { SetAll(true); }
  void SetDisableObjects() { SetAll(false); }

  void RemapReferences(const platform::CloneMap& map) override {
    for (auto& o : renderObj) o = map.Map(o.get());
  }

 private:
  void SetAll(bool shown) {
    for (const auto& o : renderObj)
      if (platform::GameObject* go = o.get(); go && go->activeSelf() != shown) go->SetActive(shown);
  }
};

}  // namespace brisora
