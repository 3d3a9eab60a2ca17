/*
 * Checks the count once in Start and deactivates its own object below the maximum; later changes
 * are not followed.
 */
#include "minigames/tickets/MiniLeftRedDot.h"

#include "minigames/tickets/MiniLeftCounter.h"
#include "platform/core/GameObject.h"

namespace brisora {

void MiniLeftRedDot::Start() {
  if (MiniLeftCounter::Count(MiniGameType::THREE_SORT) < MiniLeftCounter::MAX_LEFT_MINI) gameObject()->SetActive(false);
}

}  // namespace brisora
