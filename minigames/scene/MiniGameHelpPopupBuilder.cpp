/*
 * Builds a one-button help window and ties it to an InMiniGameTutorialPopup on the host. The popup
 * is made complete and hidden first, then handed to the component, which decides about showing it.
 * The close button only reports to that component, through a weak handle, and does not hide the
 * popup itself.
 */
#include "minigames/scene/MiniGameHelpPopupBuilder.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "minigames/tutorial/InMiniGameTutorialPopup.h"

namespace brisora {

InMiniGameTutorialPopup* MiniGameHelpPopupBuilder::Build(platform::GameObject* host, MiniGameType type,
                                                         std::string_view titleKey, std::string_view textKey) {
  using K = UiKit;
  using P = UiPalette;
  // Order 30 keeps the help over the block game's own canvases at 0 and 25, and under its dialogs
  // at 35 and the result at 40.
  platform::GameObject* canvas = K::Canvas("HelpCanvas", nullptr, 30);
  platform::GameObject* popup = K::Rect("helpPopup", canvas, K::Box::Fill());
  K::Panel("helpDim", popup, P::kDimStrong);
  platform::GameObject* window = K::Image("helpWindow", popup, {{860, 900}, {0, 60}}, P::kWindow)->gameObject();
  K::Text("helpTitle", window, {{760, 110}, {0, 340}}, {.size = 64, .color = P::kInkTitle},
          LanguageManager::TranslateLanguage(titleKey));
  K::Text("helpText", window, {{740, 460}, {0, 40}}, {.size = 42, .color = P::kInkBody},
          LanguageManager::TranslateLanguage(textKey));
  platform::ui::Button* close = K::Button("helpCloseButton", window, {{420, 140}, {0, -330}}, P::kButtonConfirm,
                                          {.text = LanguageManager::TranslateLanguage("word_ok"), .look = {.size = 50}});
  popup->SetActive(false);
  // The popup decides when it wakes (seen before or not), so it is added once the popup exists.
  auto* help = host->AddComponent<InMiniGameTutorialPopup>();
  help->miniGameType = type;
  // The component sits on the host, outside the popup, so hiding the popup does not switch it off.
  help->popup = popup;
  platform::Weak<InMiniGameTutorialPopup> weak(help);
  close->onClick.Add(weak, [weak] {
    if (InMiniGameTutorialPopup* h = weak.get()) h->OffTutorial();
  });
  return help;
}

}  // namespace brisora
