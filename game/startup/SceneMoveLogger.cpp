/*
 * Reports the configured scene to analytics, and does nothing when no AnalyticsManager exists.
 */
#include "game/startup/SceneMoveLogger.h"

#include "app/analytics/AnalyticsManager.h"

namespace brisora {

void SceneMoveLogger::EventLog() {
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->SceneChange(scene);
}

}  // namespace brisora
