/*
 * Builds the settings screen in code: a canvas with the manager, the settings panel, the language
 * panels and the credits, plus a separate button object for the settings. The small helpers create
 * objects and wire clicks, the Build functions arrange them, and BuildSettingPanel stores the
 * results in the manager's fields. Clicks reach the panels through weak references, and the
 * manager through a lookup made at click time.
 */
#include "app/settings/SettingCanvas.h"

#include <functional>
#include <string>

#include "app/labels/LanguageListCanvas.h"
#include "app/labels/LanguageOptionPanel.h"
#include "app/labels/LanguagePanel.h"
#include "app/settings/CreditPanel.h"
#include "app/settings/SettingButton.h"
#include "app/settings/SettingManager.h"
#include "app/settings/SettingPanel.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

// Lower than the popup canvas's 200, so popups are drawn over the open settings.
constexpr int kSettingCanvasSortingOrder = 50;
const Color kInk(0.12f, 0.12f, 0.25f);

GameObject* Rect(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return go;
}

ui::Label* Text(const std::string& name, GameObject* parent, const std::string& text, Vector2 size, Vector2 pos,
                float fontSize = 48) {
  auto* label = Rect(name, parent, size, pos)->AddComponent<ui::Label>();
  label->set_text(text);
  label->set_fontSize(fontSize);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_color(kInk);
  // Keeps captions from taking the taps meant for the button they sit on.
  label->set_raycastTarget(false);
  return label;
}

ui::Button* Button(const std::string& name, GameObject* parent, const std::string& text, Vector2 size, Vector2 pos,
                   std::function<void()> onClick, Color color = Color(0.95f, 0.78f, 0.25f)) {
  GameObject* go = Rect(name, parent, size, pos);
  go->AddComponent<ui::Image>()->set_color(color);
  auto* button = go->AddComponent<ui::Button>();
  // An empty text creates no label at all. The user id button needs none, and the language button
  // gets its content from BuildLanguagePanel.
  if (!text.empty()) Text("Text", go, text, size, {0, 0});
  button->onClick.Add(std::move(onClick));
  return button;
}

// A toggle's two images: [0] while the sound plays, [1] while muted.
void SoundImages(GameObject* button, std::array<platform::Weak<GameObject>, 2>& images) {
  // Both images have the same size and place, so they are meant to be seen one at a time. At x 200
  // and 120 wide they sit towards the right end of the 700-wide button.
  ui::Image* on = Rect("imgOn", button, {120, 120}, {200, 0})->AddComponent<ui::Image>();
  on->set_color(Color(0.3f, 0.75f, 0.4f));
  on->set_raycastTarget(false);
  ui::Image* off = Rect("imgOff", button, {120, 120}, {200, 0})->AddComponent<ui::Image>();
  off->set_color(Color(0.6f, 0.6f, 0.6f));
  off->set_raycastTarget(false);
  images = {on->gameObject(), off->gameObject()};
}

// Turns a method into a click handler that holds its target weakly: once the target is gone, a
// click does nothing. The pointer is resolved at each click, not when the button is built.
template <class T, class F>
std::function<void()> Call(T* target, F f) {
  platform::Weak<T> weak(target);
  return [weak, f] {
    if (T* t = weak.get()) (t->*f)();
  };
}

// Looks the manager up at each click, so BuildPanel needs no manager passed in, and a click
// without one is ignored.
std::function<void()> OnManager(void (SettingManager::*f)()) {
  return [f] {
    if (SettingManager* m = SettingManager::Instance()) (m->*f)();
  };
}

// The rows from the user id at y 480 down to the account button at -420 are 180 apart. The buttons
// are 150 high, which leaves 30 between them; a new row means moving those below it.
SettingPanel* BuildPanel(GameObject* canvas) {
  GameObject* go = Rect("settingPanel", canvas, {960, 1500}, {0, 0});
  go->AddComponent<ui::Image>()->set_color(Color(1.0f, 0.96f, 0.98f));
  auto* panel = go->AddComponent<SettingPanel>();
  Text("title", go, "Settings", {900, 120}, {0, 640}, 72);

  GameObject* idRow = Rect("userIdLayoutGroup", go, {900, 110}, {0, 480});
  auto* layout = idRow->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  panel->userIdLayoutGroup = layout;
  panel->txtUserId = Text("txtUserId", idRow, "", {860, 100}, {0, 0}, 40);
  // A nearly invisible button laid over the id row, with the same size and position. It is a child
  // of the panel, not of the row, so the row's layout group doesn't arrange it next to the text.
  Button("btnUserId", go, "", {900, 110}, {0, 480}, Call(panel, &SettingPanel::OnClickedUserId),
         Color(1, 1, 1, 0.01f));

  // The images become children of the button, and the panel keeps weak references to them in
  // `bgmImages`.
  SoundImages(Button("btnBGM", go, "Music", {700, 150}, {0, 300}, Call(panel, &SettingPanel::OnClickedMuteBGM))
                  ->gameObject(),
              panel->bgmImages);
  SoundImages(
      Button("btnEffect", go, "Effects", {700, 150}, {0, 120}, Call(panel, &SettingPanel::OnClickedMuteEffect))
          ->gameObject(),
      panel->effectImages);
  Button("btnLanguage", go, "", {700, 150}, {0, -60}, OnManager(&SettingManager::ClickedLanguageOption));
  Button("btnCredit", go, "Credits", {700, 150}, {0, -240}, OnManager(&SettingManager::ClickedCredit));
  // Kept in the panel as well, unlike the other buttons, so the panel can reach it later.
  panel->joinPlayServerBtn = Button("joinPlayServerBtn", go, "Link account", {700, 150}, {0, -420},
                                    Call(panel, &SettingPanel::OnClickedLogInPlayService), Color(0.55f, 0.8f, 1.0f));
  Button("btnClose", go, "Close", {400, 130}, {0, -620}, Call(panel, &SettingPanel::OnClickedCloseBtn),
         Color(0.9f, 0.5f, 0.6f));
  return panel;
}

// Has the size and position of the settings panel, so it covers that panel when shown, and its
// close button sits in the same spot.
CreditPanel* BuildCredits(GameObject* canvas) {
  GameObject* go = Rect("creditPanel", canvas, {960, 1500}, {0, 0});
  go->AddComponent<ui::Image>()->set_color(Color(0.98f, 0.93f, 0.96f));
  auto* credit = go->AddComponent<CreditPanel>();
  Text("txtCredit", go, "Brisora\n\nMade by the Brisora team", {900, 600}, {0, 200}, 56);
  Button("btnCloseCredit", go, "Close", {400, 130}, {0, -620}, Call(credit, &CreditPanel::CloseCredit),
         Color(0.9f, 0.5f, 0.6f));
  return credit;
}

}  // namespace

// Creates the manager first and fills its fields as the parts appear. The order matters: the
// language panel needs the button that BuildPanel makes, and its set-up needs the settings panel's
// object.
SettingManager* BuildSettingPanel(GameObject* parent) {
  platform::App& app = platform::App::Current();
  // All objects are created and wired between BeginBuild and EndBuild, so the manager's fields are
  // filled by the time the build ends. Add new parts before EndBuild.
  app.BeginBuild();
  GameObject* canvas = ui::Canvas::Create("SettingCanvas", parent, kSettingCanvasSortingOrder)->gameObject();
  auto* manager = canvas->AddComponent<SettingManager>();
  SettingPanel* panel = BuildPanel(canvas);
  manager->settingPanel = panel;
  // Found by the name given in BuildPanel, so renaming the button there means changing it here
  // too.
  GameObject* languageButton = panel->gameObject()->FindChild("btnLanguage");
  LanguagePanel* languagePanel = BuildLanguagePanel(languageButton);
  languagePanel->InitLanguagePanel(panel->gameObject());
  manager->languagePanel = languagePanel;
  manager->languageOptionPanel = BuildLanguageOptionPanel(canvas, {nullptr, nullptr});
  // Built last on the canvas, after the settings panel it has to cover.
  manager->creditPanel = BuildCredits(canvas);
  app.EndBuild();
  return manager;
}

GameObject* BuildSettingButton(GameObject* parent) {
  GameObject* go = Rect("settingButton", parent, {140, 140}, {440, 860});
  go->AddComponent<ui::Image>()->set_color(Color(0.85f, 0.3f, 0.55f));
  go->AddComponent<ui::Button>();
  // Added after the Button, so that one is already on the object when SettingButton arrives.
  go->AddComponent<SettingButton>();
  return go;
}

}  // namespace brisora
