#pragma once
// Builds the effect manager object with its templates (a particle burst named "ChangeEffect").

#include "platform/core/GameObject.h"

namespace brisora {

class EffectManager;

// An "EffectManager" object under `parent` (a scene root when null) with an inactive
// "ChangeEffect" template; other subsystems append their templates to `effects`.
platform::GameObject* BuildEffectManager(platform::GameObject* parent);

}  // namespace brisora
