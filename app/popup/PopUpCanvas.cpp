/*
 * Builds the popup layer in code: one canvas, its popup manager, five popups and the network
 * warning. The window helpers share a pattern: make the window, add the component, then set its
 * texts or hand it the labels, and connect any buttons. The popups are handed to the manager in
 * its `popUps` list, while the warning belongs to a manager of its own and stays out of that list.
 */
#include "app/popup/PopUpCanvas.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/popup/InternetCheckerManager.h"
#include "app/popup/NonNetworkPopUp.h"
#include "app/popup/PopUpManager.h"
#include "app/popup/PopUpWindow.h"
#include "app/popup/ToastPopUp.h"
#include "app/popup/WorldWorningPopUp.h"
#include "app/popup/WorningPopUp.h"
#include "app/popup/YesOrNoPopup.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
namespace ui = platform::ui;

using W = PopUpWindow;
using K = UiKit;
using P = UiPalette;

// Builds a window with a single OK button. `Kind` must offer `txtTitle`, `txtContents` and
// OnClickedConfirm, which the compiler checks for each kind used.
template <class Kind>
Kind* ConfirmWindow(const std::string& name, GameObject* root) {
  Kind* popup = nullptr;
  platform::Weak<ui::Label> title, contents;
  GameObject* go = W::Build(name, root, title, contents);
  popup = go->AddComponent<Kind>();
  popup->txtTitle = title;
  popup->txtContents = contents;
  // The button goes into the child named "Window", so W::Build has to make a child of exactly that
  // name.
  W::Button("btnConfirm", go->FindChild("Window"), {0, -250}, P::kButtonConfirm,
            LanguageManager::TranslateLanguage("word_ok"))
      ->onClick.Add(popup, [popup] { popup->OnClickedConfirm(); });
  return popup;
}

YesOrNoPopup* BuildYesOrNo(GameObject* root) {
  platform::Weak<ui::Label> title, contents;
  GameObject* go = W::Build("YesOrNoPopup", root, title, contents);
  auto* popup = go->AddComponent<YesOrNoPopup>();
  popup->txtTitle = title;
  popup->txtContents = contents;
  GameObject* window = go->FindChild("Window");
  // The two buttons sit 180 to either side of the centre, at the height the single OK button has
  // in the other windows.
  W::Button("btnNo", window, {-180, -250}, P::kButtonNo, LanguageManager::TranslateLanguage("word_no"))
      ->onClick.Add(popup, [popup] { popup->OnClickedNo(); });
  W::Button("btnYes", window, {180, -250}, P::kButtonConfirm, LanguageManager::TranslateLanguage("word_yes"))
      ->onClick.Add(popup, [popup] { popup->OnClickedYes(); });
  return popup;
}

NonNetworkPopUp* BuildNonNetwork(GameObject* root) {
  platform::Weak<ui::Label> title, contents;
  GameObject* go = W::Build("NonNetworkPopUp", root, title, contents);
  auto* popup = go->AddComponent<NonNetworkPopUp>();
  popup->txtTitle = title;
  popup->txtContents = contents;
  return popup;
}

// A box at the lower third that fits itself around its text; taps pass through it.
ToastPopUp* BuildToast(GameObject* root) {
  // The component sits on this outer rect and the painted box is its child, so switching the
  // toast's object covers both.
  GameObject* go = K::Rect("ToastPopUp", root, {{1000, 400}, {0, -520}});
  auto* toast = go->AddComponent<ToastPopUp>();
  GameObject* bg = K::Rect("bgImg", go, {{200, 100}});
  toast->bgImg = K::Paint(bg, Color::White());
  toast->bgImg->set_raycastTarget(false);
  // The layout group adds the padding to the label's preferred size and the fitter gives the box
  // that total, so the 200 by 100 above is just a starting size.
  auto* layout = bg->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_padding({48, 48, 28, 28});
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  layout->set_childControlWidth(true);
  layout->set_childControlHeight(true);
  auto* fitter = bg->AddComponent<ui::ContentSizeFitter>();
  fitter->set_horizontalFit(ui::FitMode::PreferredSize);
  fitter->set_verticalFit(ui::FitMode::PreferredSize);
  toast->txtToast = K::Text("txtToast", bg, {{900, 80}}, {.size = 46, .color = P::kCaptionLight});
  toast->duration = 2;
  return toast;
}

void BuildInternetChecker(GameObject* root) {
  // Placed on the root rather than on the panel, so hiding the panel does not switch its manager
  // off.
  auto* manager = root->AddComponent<InternetCheckerManager>();
  platform::Weak<ui::Label> title, contents;
  GameObject* go = W::Build("InternetCheckerPanel", root, title, contents);
  // Set here because ActivePanel only switches the object and sets no text.
  title->set_text(LanguageManager::TranslateLanguage("popup_nop_network_title"));
  contents->set_text(LanguageManager::TranslateLanguage("popup_nop_network_contents"));
  auto* panel = go->AddComponent<InternetCheckerPanel>();
  W::Button("btnConfirm", go->FindChild("Window"), {0, -250}, P::kButtonConfirm,
            LanguageManager::TranslateLanguage("word_ok"))
      ->onClick.Add(panel, [panel] { panel->OnClickedConfirm(); });
  manager->internetCheckerPanel = panel;
  go->SetActive(false);
}

}  // namespace

GameObject* BuildPopUpCanvas(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* root = K::Canvas("PopUpCanvas", parent, kPopUpCanvasSortingOrder);
  auto* manager = root->AddComponent<PopUpManager>();
  // Kept in a variable because it is moved again below. A braced list is evaluated left to right,
  // so the other popups are built in the order written.
  ToastPopUp* toast = BuildToast(root);
  manager->popUps = {ConfirmWindow<WorldWorningPopUp>("WorldWorningPopUp", root), toast,
                     ConfirmWindow<WorningPopUp>("WorningPopUp", root), BuildNonNetwork(root), BuildYesOrNo(root)};
  BuildInternetChecker(root);
  // Has to follow the network warning's build, or that panel would come later and lie above the
  // toast. With 6 children the last index is 5.
  toast->gameObject()->SetSiblingIndex(root->childCount() - 1);  // drawn above the dimmed popups
  app.EndBuild();
  return root;
}

}  // namespace brisora
