#include "minigames/tutorial/MiniGameTutorialRedDot.h"

#include "minigames/tutorial/MiniGameTutorialManager.h"
#include "platform/core/GameObject.h"

namespace brisora {

void MiniGameTutorialRedDot::Start() {
  if (MiniGameTutorialManager::GetHasMiniGameTutorial()) gameObject()->SetActive(false);
}

}  // namespace brisora
