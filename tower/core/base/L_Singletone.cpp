/*
 * Logs a warning that names the object holding the surplus component, with an empty name if it has
 * no object.
 */
#include "tower/core/base/L_Singletone.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace brisora {

void ReportDuplicateSingleton(const platform::Component& duplicate) {
  const platform::GameObject* host = duplicate.gameObject();
  platform::Log::Warning("a second single-instance component on '" + (host ? host->name() : std::string()) +
                         "' removed itself; the first stays in charge");
}

}  // namespace brisora
