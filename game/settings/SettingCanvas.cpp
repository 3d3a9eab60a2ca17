/*
 * Builds the settings screen in code: a canvas with the manager, the settings panel, the language
 * list and the credits, plus the separate button that opens it. Each builder returns its
 * component, and BuildSettingPanel stores these in the manager, whose Awake then initialises them.
 * Button handlers reach their targets in two ways: Call binds one component weakly, while
 * OnManager looks up the current manager at each tap.
 */
#include "game/settings/SettingCanvas.h"

#include <functional>
#include <string>
#include <string_view>

#include "app/base/LanguageManager.h"
#include "app/labels/LanguageListCanvas.h"
#include "app/labels/LanguageOptionPanel.h"
#include "app/labels/LanguagePanel.h"
#include "game/settings/CreditPanel.h"
#include "game/settings/SettingButton.h"
#include "game/settings/SettingManager.h"
#include "game/settings/SettingPanel.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;
namespace ui = platform::ui;

namespace {

// Must stay above the order of the scene's canvas for the settings to cover it.
constexpr int kSettingCanvasSortingOrder = 50;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// A button of the settings panel, with a dark caption unless `text` is empty.
ui::Button* Button(const std::string& name, GameObject* parent, const std::string& text, Vector2 size, Vector2 pos,
                   std::function<void()> onClick, Color color = P::kButton) {
  ui::Button* button = text.empty() ? K::Button(name, parent, {size, pos}, color)
                                    : K::Button(name, parent, {size, pos}, color,
                                                {.text = text, .look = {.size = 48, .shrinkTo = 28}});
  button->onClick.Add(std::move(onClick));
  return button;
}

// A toggle's two images at its right end: [0] while the sound plays, [1] while muted. The caption
// keeps to the middle, clear of them.
void SoundImages(GameObject* button, std::array<platform::Weak<GameObject>, 2>& images) {
  // Finds the caption by its child name, so the button must have been made with a non-empty text.
  // Measured from the middle of a 700-wide button, a picture 120 wide at 270 spans 210 to 330,
  // inside the edge at 350; the caption, inset by 150, ends at 200.
  K::Place(button->FindChild("Text"), K::Box::Fill({150, 0}));
  ui::Image* on = K::Picture("imgOn", button, {{120, 120}, {270, 0}}, P::kSoundOn);
  ui::Image* off = K::Picture("imgOff", button, {{120, 120}, {270, 0}}, P::kSoundOff);
  images = {on->gameObject(), off->gameObject()};
}

// Turns a method without arguments into a click handler. The target is held weakly and checked at
// each tap, so the handler may outlive it.
template <class T, class F>
std::function<void()> Call(T* target, F f) {
  platform::Weak<T> weak(target);
  return [weak, f] {
    if (T* t = weak.get()) (t->*f)();
  };
}

// Stores only the method, not a manager: a tap reaches whichever manager Instance() gives at that
// moment and is dropped if there is none.
std::function<void()> OnManager(void (SettingManager::*f)()) {
  return [f] {
    if (SettingManager* m = SettingManager::Instance()) (m->*f)();
  };
}

SettingPanel* BuildPanel(GameObject* canvas) {
  GameObject* go = K::Image("settingPanel", canvas, {{960, 1500}}, P::kPanelSettings)->gameObject();
  auto* panel = go->AddComponent<SettingPanel>();
  K::Text("title", go, {{900, 120}, {0, 640}}, {.size = 72}, Tr("word_settings"));

  GameObject* idRow = K::Rect("userIdLayoutGroup", go, {{900, 110}, {0, 480}});
  auto* layout = idRow->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  panel->userIdLayoutGroup = layout;
  panel->txtUserId = K::Text("txtUserId", idRow, {{860, 100}}, {.size = 40});
  // Lies over userIdLayoutGroup with the same size and place, so a tap anywhere on the row copies
  // the id. It is a child of the panel, not of the row, which keeps it out of the row's layout.
  Button("btnUserId", go, "", {900, 110}, {0, 480}, Call(panel, &SettingPanel::OnClickedUserId), P::kTapCatcher);

  // The rows from here to joinPlayServerBtn step down by 180, from 300 to -420; at 150 high they
  // leave 30 between neighbours.
  SoundImages(Button("btnBGM", go, Tr("word_music"), {700, 150}, {0, 300}, Call(panel, &SettingPanel::OnClickedMuteBGM))
                  ->gameObject(),
              panel->bgmImages);
  SoundImages(
      Button("btnEffect", go, Tr("word_effects"), {700, 150}, {0, 120}, Call(panel, &SettingPanel::OnClickedMuteEffect))
          ->gameObject(),
      panel->effectImages);
  // Made without a caption because BuildSettingPanel puts the language panel inside it.
  Button("btnLanguage", go, "", {700, 150}, {0, -60}, OnManager(&SettingManager::ClickedLanguageOption));
  Button("btnCredit", go, Tr("word_credits"), {700, 150}, {0, -240}, OnManager(&SettingManager::ClickedCredit));
  // Kept in a field because the panel shows this button to guests only.
  panel->joinPlayServerBtn = Button("joinPlayServerBtn", go, Tr("word_link_account"), {700, 150}, {0, -420},
                                    Call(panel, &SettingPanel::OnClickedLogInPlayService), P::kButtonLink);
  Button("btnClose", go, Tr("word_close"), {400, 130}, {0, -620}, Call(panel, &SettingPanel::OnClickedCloseBtn),
         P::kButtonClose);
  return panel;
}

// The same size as the settings panel, so the open credits cover it whole.
CreditPanel* BuildCredits(GameObject* canvas) {
  GameObject* go = K::Image("creditPanel", canvas, {{960, 1500}}, P::kBackgroundSplash)->gameObject();
  auto* credit = go->AddComponent<CreditPanel>();
  K::Text("txtCredit", go, {{900, 600}, {0, 200}}, {.size = 56}, Tr("message_credits"));
  Button("btnCloseCredit", go, Tr("word_close"), {400, 130}, {0, -620}, Call(credit, &CreditPanel::CloseCredit),
         P::kButtonClose);
  return credit;
}

}  // namespace

// The manager's Awake hides the panels and sets the language callback through these references,
// skipping those that are empty. They must therefore be assigned before it runs; keep the
// assignments between BeginBuild and EndBuild.
SettingManager* BuildSettingPanel(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* canvas = K::Canvas("SettingCanvas", parent, kSettingCanvasSortingOrder);
  auto* manager = canvas->AddComponent<SettingManager>();
  SettingPanel* panel = BuildPanel(canvas);
  manager->settingPanel = panel;
  // Found by object name, so the panel has to be built first and the name here must match the one
  // in BuildPanel.
  GameObject* languageButton = panel->gameObject()->FindChild("btnLanguage");
  LanguagePanel* languagePanel = BuildLanguagePanel(languageButton);
  languagePanel->InitLanguagePanel(panel->gameObject());
  manager->languagePanel = languagePanel;
  manager->languageOptionPanel = BuildLanguageOptionPanel(canvas, {nullptr, nullptr});
  manager->creditPanel = BuildCredits(canvas);
  app.EndBuild();
  return manager;
}

// Needs no link to the panel, since SettingButton finds the manager when tapped. The centre at 850
// plus half of the 140 height puts the button's top at 920, with the screen's edge at 960.
GameObject* BuildSettingButton(GameObject* parent) {
  // 40 units below the screen's top edge, as the banner's offset expects.
  GameObject* go = K::Button("settingButton", parent, {{140, 140}, {440, 850}}, P::kBrand)->gameObject();
  go->AddComponent<SettingButton>();
  return go;
}

}  // namespace brisora
