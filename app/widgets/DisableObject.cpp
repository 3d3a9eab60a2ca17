/*
 * Schedules Disable through Invoke whenever the object is enabled, using the delay set at that
 * moment.
 */
#include "app/widgets/DisableObject.h"

#include "platform/core/GameObject.h"

namespace brisora {

void DisableObject::Disable() { gameObject()->SetActive(false); }

void DisableObject::OnEnable() { Invoke([this] { Disable(); }, disableSec); }

}  // namespace brisora
