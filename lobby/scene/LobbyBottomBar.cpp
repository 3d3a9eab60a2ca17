/*
 * Pops in the faces of the lobby buttons one after another once OnInitEvent fires. Only the "face"
 * child is hidden and scaled, so the button objects themselves stay active throughout.
 */
#include "lobby/scene/LobbyBottomBar.h"

#include <array>

#include "app/widgets/VelmoTween.h"
#include "lobby/tutorial/LobbyEvents.h"
#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"

namespace brisora {

void LobbyBottomBar::Awake() {
  ready_ = LobbyEvents::Instance().OnInitEvent.Subscribe(this, [this] { AppearBottomBar(); });
}

void LobbyBottomBar::AppearBottomBar() { StartCoroutine(Appear()); }

platform::Routine LobbyBottomBar::Appear() {
  const std::array<platform::ui::Button*, 5> order{customButton.get(), studioButton.get(), shopButton.get(),
                                                   miniGameButton.get(), worldButton.get()};
  // All faces are hidden before the first pop, so later ones do not show ahead of their turn.
  for (platform::ui::Button* b : order)
    if (platform::GameObject* face = b ? b->gameObject()->FindChild("face") : nullptr) face->SetActive(false);
  for (size_t i = 0; i < order.size(); ++i) {
    if (platform::GameObject* face = order[i] ? order[i]->gameObject()->FindChild("face") : nullptr) {
      face->SetActive(true);
      VelmoTween::DoScaleUp(&face->transform(), {1, 1, 1}, kPopSeconds, platform::anim::Ease::OutBounce);
    }
    // The pops overlap: the fifth starts after 4 * 0.07 = 0.28 seconds, while the first still
    // runs.
    if (i + 1 < order.size()) co_await platform::WaitForSeconds{kStagger};
  }
}

}  // namespace brisora
