#include "app/popup/PopUpCanvas.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/popup/InternetCheckerManager.h"
#include "app/popup/NonNetworkPopUp.h"
#include "app/popup/PopUpManager.h"
#include "app/popup/ToastPopUp.h"
#include "app/popup/WorldWorningPopUp.h"
#include "app/popup/WorningPopUp.h"
#include "app/popup/YesOrNoPopup.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

GameObject* Rect(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return go;
}

ui::Image* Backdrop(GameObject* parent) {
  auto* img = GameObject::Create("Backdrop", parent)->AddComponent<ui::Image>();
  img->rectTransform()->Stretch();
  img->set_color(Color(0, 0, 0, 0.55f));  // also swallows taps meant for the screen below
  return img;
}

ui::Label* Text(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, float fontSize,
                Color color) {
  auto* label = Rect(name, parent, size, pos)->AddComponent<ui::Label>();
  label->set_fontSize(fontSize);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_enableWordWrapping(true);
  label->set_color(color);
  label->set_raycastTarget(false);
  return label;
}

ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Color color,
                       const std::string& text) {
  GameObject* go = Rect(name, parent, {300, 130}, pos);
  go->AddComponent<ui::Image>()->set_color(color);
  auto* button = go->AddComponent<ui::Button>();
  auto* label = Text("Text", go, {300, 130}, {0, 0}, 52, Color(1, 1, 1));
  label->rectTransform()->Stretch();
  label->set_enableWordWrapping(false);
  label->set_enableAutoSizing(true);
  label->set_fontSizeMin(24);
  label->set_fontSizeMax(52);
  label->set_text(text);
  return button;
}

// A dimmed full-screen popup with a window holding a title and a contents label.
GameObject* Window(const std::string& name, GameObject* root, platform::Weak<ui::Label>& title,
                   platform::Weak<ui::Label>& contents) {
  GameObject* go = GameObject::Create(name, root);
  go->AddComponent<ui::RectTransform>()->Stretch();
  Backdrop(go);
  GameObject* window = Rect("Window", go, {900, 720}, {0, 0});
  window->AddComponent<ui::Image>()->set_color(Color(1, 1, 1));
  title = Text("txtTitle", window, {820, 120}, {0, 250}, 60, Color(0.12f, 0.14f, 0.3f));
  contents = Text("txtContents", window, {820, 300}, {0, 20}, 46, Color(0.25f, 0.25f, 0.3f));
  return go;
}

const Color kConfirmColor(0.95f, 0.55f, 0.65f);
const Color kNoColor(0.6f, 0.62f, 0.7f);

template <class P>
P* ConfirmWindow(const std::string& name, GameObject* root) {
  P* popup = nullptr;
  platform::Weak<ui::Label> title, contents;
  GameObject* go = Window(name, root, title, contents);
  popup = go->AddComponent<P>();
  popup->txtTitle = title;
  popup->txtContents = contents;
  MakeButton("btnConfirm", go->FindChild("Window"), {0, -250}, kConfirmColor,
             LanguageManager::TranslateLanguage("word_ok"))
      ->onClick.Add([popup] { popup->OnClickedConfirm(); });
  return popup;
}

YesOrNoPopup* BuildYesOrNo(GameObject* root) {
  platform::Weak<ui::Label> title, contents;
  GameObject* go = Window("YesOrNoPopup", root, title, contents);
  auto* popup = go->AddComponent<YesOrNoPopup>();
  popup->txtTitle = title;
  popup->txtContents = contents;
  GameObject* window = go->FindChild("Window");
  MakeButton("btnNo", window, {-180, -250}, kNoColor, LanguageManager::TranslateLanguage("word_no"))
      ->onClick.Add([popup] { popup->OnClickedNo(); });
  MakeButton("btnYes", window, {180, -250}, kConfirmColor, LanguageManager::TranslateLanguage("word_yes"))
      ->onClick.Add([popup] { popup->OnClickedYes(); });
  return popup;
}

NonNetworkPopUp* BuildNonNetwork(GameObject* root) {
  platform::Weak<ui::Label> title, contents;
  GameObject* go = Window("NonNetworkPopUp", root, title, contents);
  auto* popup = go->AddComponent<NonNetworkPopUp>();
  popup->txtTitle = title;
  popup->txtContents = contents;
  return popup;
}

// A box at the lower third that fits itself around its text.
ToastPopUp* BuildToast(GameObject* root) {
  GameObject* go = Rect("ToastPopUp", root, {1000, 400}, {0, -520});
  auto* toast = go->AddComponent<ToastPopUp>();
  GameObject* bg = Rect("bgImg", go, {200, 100}, {0, 0});
  toast->bgImg = bg->AddComponent<ui::Image>();
  auto* layout = bg->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_padding({48, 48, 28, 28});
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  layout->set_childControlWidth(true);
  layout->set_childControlHeight(true);
  auto* fitter = bg->AddComponent<ui::ContentSizeFitter>();
  fitter->set_horizontalFit(ui::FitMode::PreferredSize);
  fitter->set_verticalFit(ui::FitMode::PreferredSize);
  toast->txtToast = Text("txtToast", bg, {900, 80}, {0, 0}, 46, Color(1, 1, 1));
  toast->duration = 2;
  return toast;
}

void BuildInternetChecker(GameObject* root) {
  auto* manager = root->AddComponent<InternetCheckerManager>();
  platform::Weak<ui::Label> title, contents;
  GameObject* go = Window("InternetCheckerPanel", root, title, contents);
  title->set_text(LanguageManager::TranslateLanguage("popup_nop_network_title"));
  contents->set_text(LanguageManager::TranslateLanguage("popup_nop_network_contents"));
  auto* panel = go->AddComponent<InternetCheckerPanel>();
  MakeButton("btnConfirm", go->FindChild("Window"), {0, -250}, kConfirmColor,
             LanguageManager::TranslateLanguage("word_ok"))
      ->onClick.Add([panel] { panel->OnClickedConfirm(); });
  manager->internetCheckerPanel = panel;
  go->SetActive(false);
}

}  // namespace

GameObject* BuildPopUpCanvas(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* root = ui::Canvas::Create("PopUpCanvas", parent, kPopUpCanvasSortingOrder)->gameObject();
  auto* manager = root->AddComponent<PopUpManager>();
  ToastPopUp* toast = BuildToast(root);
  manager->popUps = {ConfirmWindow<WorldWorningPopUp>("WorldWorningPopUp", root), toast,
                     ConfirmWindow<WorningPopUp>("WorningPopUp", root), BuildNonNetwork(root), BuildYesOrNo(root)};
  BuildInternetChecker(root);
  toast->gameObject()->SetSiblingIndex(root->childCount() - 1);  // drawn above the dimmed popups
  app.EndBuild();
  return root;
}

}  // namespace brisora
