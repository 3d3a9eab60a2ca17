/*
 * Builds a placeholder scene with a title, a notice and a button back to the mini-game list.
 */
#include "minigames/scene/BlockPopStandInBuilder.h"

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"

namespace brisora {

platform::GameObject* BlockPopStandInBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn(kScene, "word_block_pop");
  standIn.title->AddComponent<AdTopUI>();
  UiKit::Text("comingText", standIn.canvas, {{900, 200}, {0, 100}}, {.size = 56, .color = UiPalette::kInkSoft},
              LanguageManager::TranslateLanguage("word_block_pop_later"));
  // The callback is captured by copy, because the reference may not outlive Build while the button
  // does.
  SceneKit::LeaveButton(standIn.canvas)->onClick.Add([moveScene] { moveScene("MiniGameList"); });
  return standIn.canvas;
}

}  // namespace brisora
