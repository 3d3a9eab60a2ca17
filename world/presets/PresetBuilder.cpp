/*
 * Creates the roulette's objects in code and wires them together. Build makes the manager, then
 * its capture avatar and its popup; BuildPopup makes the window and passes the panel on to
 * BuildCells and BuildFoot, which fill in the references that PresetMainPanel works through. The
 * popup's link back to the manager is not set here but in PresetManager::InitMgr, which therefore
 * has to run before a pick can be put on.
 */
#include "world/presets/PresetBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/PanelScaleAnim.h"
#include "app/widgets/UiKit.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/NetworkView.h"
#include "platform/ui/Button.h"
#include "world/presets/PresetMainPanel.h"
#include "world/presets/PresetManager.h"
#include "world/presets/PresetPanel.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr float kCell = 250, kGap = 24;
constexpr Color kCellBack{0.93f, 0.9f, 0.98f}, kPick{1.0f, 0.82f, 0.2f, 0.55f}, kAd{0.35f, 0.7f, 0.45f};

std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

}  // namespace

PresetManager* PresetBuilder::Build(GameObject* root, const PresetSetting& setting) {
  GameObject* go = GameObject::Create("PresetManager", root);
  // The view goes on before the manager, whose Awake looks it up on this same object to bind the
  // remote calls.
  go->AddComponent<platform::rooms::NetworkView>()->SetViewId(PresetManager::kViewId);
  auto* manager = go->AddComponent<PresetManager>();
  manager->presetSetting = setting;
  manager->displayCharacter = CharacterCaptureCamera::Build(go, "displayCharacter");
  // The number of cells is fixed here. PresetMainPanel pairs cells with costumes by index and adds
  // none later.
  manager->presetMainPanel = BuildPopup(*manager, static_cast<int>(setting.presets.size()));
  return manager;
}

platform::ui::Button* PresetBuilder::BuildButton(PresetManager& manager, GameObject* parent, float x, float y) {
  const K::TextLook look{.size = 40, .color = P::kCaptionLight, .shrinkTo = 24};
  auto* button = K::Button("presetBtn", parent, {{220, 100}, {x, y}}, Color{0.6f, 0.4f, 0.85f},
                           {.text = Tr("word_preset"), .look = look, .inset = {8, 4}});
  // The click does not open the popup directly: the manager first asks for the time, which it
  // needs for the cooldown.
  button->onClick.Add(&manager, [m = &manager] { m->OnClickedPresetPanel(); });
  return button;
}

// A dimmed screen with the window: title, close button, the grid of cells, the foot.
PresetMainPanel* PresetBuilder::BuildPopup(PresetManager& manager, int cells) {
  // The canvas is made without a parent, so the popup is not a child of the manager's object; the
  // manager reaches it through presetMainPanel.
  GameObject* canvas = K::Canvas("presetCanvas", nullptr, kPopupOrder);
  GameObject* root = K::Image("presetMainPanel", canvas, K::Box::Fill(), Color{0, 0, 0, 0.55f})->gameObject();
  auto* panel = root->AddComponent<PresetMainPanel>();
  // Integer division rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, the last one
  // partly filled.
  const int rows = (cells + kColumns - 1) / kColumns;
  // Gaps lie only between rows: 3 rows take 3 * 250 + 2 * 24 = 798. Without the test, zero rows
  // would give a height of -24.
  const float gridHeight = rows * kCell + (rows > 0 ? rows - 1 : 0) * kGap;
  GameObject* window = K::Image("presetWindow", root, {{900, gridHeight + 520}}, Color{1, 1, 1})->gameObject();
  // The animation sits on the root, where PresetMainPanel::ActivePanel looks for it, but is given
  // the window's rect, not that of the dimmed background.
  root->AddComponent<PanelScaleAnim>()->rectTr = window->GetComponent<platform::ui::RectTransform>();
  K::Text("txtTitle", window, K::Box::Pinned({0.5f, 1}, {700, 90}, {0, -80}),
          {.size = 52, .color = P::kInkTitle, .shrinkTo = 30}, Tr("popup_preset_title"));
  auto* close = K::Button("closeBtnObj", window, K::Box::Pinned({1, 1}, {100, 100}, {-70, -70}), P::kButton,
                          {.text = "X", .look = {.size = 44, .color = P::kCaptionDark}});
  close->onClick.Add(panel, [panel] { panel->OnClickedCloseBtn(); });
  panel->closeBtnObj = close->gameObject();
  GameObject* grid = K::Rect("presetGrid", window, {{kColumns * kCell + (kColumns - 1) * kGap, gridHeight}, {0, 40}});
  BuildCells(*panel, grid, cells);
  BuildFoot(*panel, window);
  return panel;
}

// Fills the grid row by row from the top left, each position measured from the grid's centre. The
// row count must be worked out as in BuildPopup, or the cells would not fit the height reserved
// there.
void PresetBuilder::BuildCells(PresetMainPanel& panel, GameObject* grid, int cells) {
  const int rows = (cells + kColumns - 1) / kColumns;
  for (int i = 0; i < cells; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    // Columns 0, 1 and 2 land at x -274, 0 and 274. The float divisor keeps the half step that an
    // even number of columns needs.
    const float x = (column - (kColumns - 1) / 2.0f) * (kCell + kGap);
    // Subtracting the row puts row 0 at the top: two rows lie at y 137 and -137, three at 274, 0
    // and -274.
    const float y = ((rows - 1) / 2.0f - row) * (kCell + kGap);
    GameObject* go = K::Picture("presetPanel" + std::to_string(i), grid, {{kCell, kCell}, {x, y}}, kCellBack)->gameObject();
    auto* cell = go->AddComponent<PresetPanel>();
    cell->rectTr = go->GetComponent<platform::ui::RectTransform>();
    cell->imgChar = K::Picture("imgChar", go, K::Box::Fill({6, 6}), Color{1, 1, 1, 0});
    cell->pickPanel = K::Picture("pickPanel", go, K::Box::Fill(), kPick)->gameObject();
    // Added in list order, because the index ties a cell to its costume, its thumbnail and the
    // roulette's pick.
    panel.presetPanels.emplace_back(cell);
  }
}

// The advertisement button, and the countdown that takes its place during the cooldown.
void PresetBuilder::BuildFoot(PresetMainPanel& panel, GameObject* window) {
  const K::TextLook look{.size = 40, .color = P::kCaptionLight, .shrinkTo = 24};
  auto* ad = K::Button("AdBtnObj", window, K::Box::Pinned({0.5f, 0}, {520, 130}, {0, 120}), kAd,
                       {.text = Tr("word_preset_spin"), .look = look, .inset = {12, 6}});
  ad->onClick.Add(&panel, [p = &panel] { p->OnClickedAdBtn(); });
  panel.AdBtnObj = ad->gameObject();
  // Has the same box as the button, so the two must not show together; SetCoolTime and CoolDown
  // switch between them.
  panel.txtCoolTime = K::Text("txtCoolTime", window, K::Box::Pinned({0.5f, 0}, {520, 130}, {0, 120}),
                              {.size = 56, .color = P::kInkBody});
  panel.txtCoolTime->gameObject()->SetActive(false);
}

}  // namespace brisora
