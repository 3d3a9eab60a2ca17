/*
 * Cycles one label through four fixed texts in a routine started by Awake.
 */
#include "app/overlay/LoadingText.h"

#include "platform/core/GameObject.h"

namespace brisora::SwitchScene {

void LoadingText::Awake() {
  txtLoading = gameObject()->GetComponentInChildren<platform::ui::Label>(true);
  StartCoroutine(Dots());
}

platform::Routine LoadingText::Dots() {
  static constexpr const char* kTexts[] = {"Loading", "Loading.", "Loading..", "Loading..."};
  const platform::WaitForSeconds wait(kStepSeconds);
  // After 3 comes (3 + 1) % 4 = 0; the 4 has to match the length of kTexts.
  for (int i = 0;; i = (i + 1) % 4) {
    if (auto* label = txtLoading.get()) label->set_text(kTexts[i]);
    co_await wait;
  }
}

}  // namespace brisora::SwitchScene
