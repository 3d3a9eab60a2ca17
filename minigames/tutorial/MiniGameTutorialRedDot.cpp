/*
 * Puts a red dot on the button leading to the mini-game list and, once it starts, hides it if the
 * stored tutorial flag is already set. The flag is read just there, so setting it later does not
 * hide a dot on show.
 */
#include "minigames/tutorial/MiniGameTutorialRedDot.h"

#include "minigames/tutorial/MiniGameTutorialManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"

namespace brisora {

MiniGameTutorialRedDot* MiniGameTutorialRedDot::AddTo(platform::GameObject* button) {
  if (!button) return nullptr;
  platform::ui::Image* dot = UiKit::Badge(button);
  if (!dot) return nullptr;
  dot->gameObject()->set_name("miniGameTutorialRedDot");
  // The dot covers a corner of the button, so it must not take the touches meant for it.
  dot->set_raycastTarget(false);
  return dot->gameObject()->AddComponent<MiniGameTutorialRedDot>();
}

void MiniGameTutorialRedDot::Start() {
  if (MiniGameTutorialManager::GetHasMiniGameTutorial()) gameObject()->SetActive(false);
}

}  // namespace brisora
