/*
 * Assembles two linked pieces of interface in code: the information box with its own portrait
 * camera, and the hidden player list window with a grid and a slot template. Build creates both,
 * then connects the buttons, with each panel as the owner of its click handler. The helpers store
 * the created labels, pictures and objects in the panels' fields, which the panels later use to
 * show their data.
 */
#include "world/rooms/RoomPanelsBuilder.h"

#include "app/widgets/UiKit.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "world/rooms/WorldInfoPanel.h"
#include "world/rooms/WorldInfoUserPanel.h"
#include "world/rooms/RoomWindow.h"
#include "world/rooms/WorldUserInfoPanel.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr int kColumns = 3;
constexpr platform::Vector2 kSlot{290, 150};

constexpr platform::Vector3 kPortraitStage{10000, -100, 0};  // clear of the other capture stages

// A capture camera of its own at the scene's root, away from the world and the UI.
CharacterCaptureCamera* BuildPortraitCamera() {
  CharacterCaptureCamera* camera = CharacterCaptureCamera::Build(nullptr, "infoPortraitCamera");
  // The position is set on the camera's parent, so everything under that parent moves to the stage
  // together.
  camera->transform().parent()->set_position(kPortraitStage);
  return camera;
}

}  // namespace

RoomPanelsBuilder::Panels RoomPanelsBuilder::Build(GameObject* canvas, float top, Actions actions) {
  Panels panels{BuildInfoBox(canvas, top), BuildWindow(RoomWindow::WindowCanvas())};
  // The tap goes through the panel's method, which reads onOpenUserInfo only when clicked; that is
  // why the action can be stored after the handler is added.
  if (auto* b = panels.info->GetComponent<platform::ui::Button>())
    b->onClick.Add(panels.info, [info = panels.info] { info->OnClickedOpenWorldUserInfo(); });
  panels.info->onOpenUserInfo = std::move(actions.open);
  // The button is found by name, so this text must match the name given in BuildWindow, or the
  // close action is never connected.
  if (platform::Transform* close = panels.users->transform().Find("btnCloseWorldUserInfo"))
    close->gameObject()->GetComponent<platform::ui::Button>()->onClick.Add(panels.users, std::move(actions.close));
  return panels;
}

// The own avatar's picture, name, world and count, one button over the whole box.
WorldInfoPanel* RoomPanelsBuilder::BuildInfoBox(GameObject* canvas, float top) {
  // The vertical offset of 85 is half the height of 170, which puts the upper edge at `top`.
  // Horizontally the centre is -240, so a width of 560 spans -520 to 40.
  auto* button = K::Button("worldInfoPanel", canvas, K::Box{{560, 170}, {-540 + 300, top - 85}}, Color{1, 1, 1, 0.85f});
  GameObject* box = button->gameObject();
  auto* panel = box->AddComponent<WorldInfoPanel>();
  panel->imgChar = K::Picture("imgChar", box, {{140, 140}, {-200, 0}}, Color{1, 1, 1});
  panel->portraitCamera = BuildPortraitCamera();
  const K::TextLook left{.size = 38, .color = P::kInk, .align = platform::ui::TextAnchor::MiddleLeft, .shrinkTo = 24};
  // The three labels are 50 high and sit 50 apart, so they stack without overlap and take 150 of
  // the box's 170.
  panel->txtNick = K::Text("txtNick", box, {{380, 50}, {70, 50}}, left);
  panel->textWorldHashtagName = K::Text("textWorldHashtagName", box, {{380, 50}, {70, 0}}, left);
  panel->textWorldPlayerCount = K::Text("textWorldPlayerCount", box, {{380, 50}, {70, -50}}, left);
  return panel;
}

WorldUserInfoPanel* RoomPanelsBuilder::BuildWindow(GameObject* canvas) {
  GameObject* window = K::Image("worldUserInfoPanel", canvas, {{960, 1120}, {0, 0}}, P::kWindow)->gameObject();
  auto* panel = window->AddComponent<WorldUserInfoPanel>();
  panel->rectTr = window;
  panel->txtWolrdInfo = K::Text("txtWolrdInfo", window, {{700, 80}, {0, 490}}, {.size = 48, .color = P::kInk, .shrinkTo = 30});
  panel->txtWolrdUserCount = K::Text("txtWolrdUserCount", window, {{300, 60}, {0, 420}}, {.size = 38, .color = P::kInk});
  K::Button("btnCloseWorldUserInfo", window, {{100, 100}, {400, 490}}, P::kButton,
            {.text = "X", .look = {.size = 44, .color = P::kCaptionDark}});
  // The width is 3 * 290 + 20 = 890, where the 20 covers the two gaps of 10 between three columns.
  // In height, five rows need 5 * 150 + 4 * 12 = 798 and fit into 820; a sixth would not. Changing
  // the slot size, the column count or the spacing means working these out again.
  GameObject* grid = K::Rect("worldUserInfoPanelParentTr", window, {{kColumns * kSlot.x + 20, 820}, {0, -40}});
  auto* layout = grid->AddComponent<platform::ui::GridLayoutGroup>();
  layout->set_cellSize(kSlot);
  layout->set_spacing({10, 12});
  layout->set_constraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  layout->set_constraintCount(kColumns);
  panel->worldUserInfoPanelParentTr = grid;
  // The template hangs under the window and not under the grid, so it does not take up a cell of
  // the layout.
  BuildSlotTemplate(*panel, window);
  // The window starts hidden and appears only once something activates it.
  window->SetActive(false);
  return panel;
}

// A slot: ground, frame, and the content (face, name, hearts) that a free place hides.
void RoomPanelsBuilder::BuildSlotTemplate(WorldUserInfoPanel& window, GameObject* parent) {
  auto* frame = K::Button("worldInfoUserPanel", parent, {kSlot}, Color{1, 1, 1});
  GameObject* go = frame->gameObject();
  auto* slot = go->AddComponent<WorldInfoUserPanel>();
  // The frame is the button's own image, so the slot's frame and its click area are the same
  // object.
  slot->imgFrame = frame->GetComponent<platform::ui::Image>();
  slot->imgBg = K::Picture("imgBg", go, K::Box::Fill({8, 8}), Color{1, 1, 1});
  GameObject* content = K::Rect("contentObj", go, K::Box::Fill({8, 8}));
  slot->contentObj = content;
  // The face spans x from -130 to -30 and the texts, 160 wide around 50, begin at -30, so the two
  // meet without overlapping.
  slot->img_worldInfoChar = K::Picture("img_worldInfoChar", content, {{100, 100}, {-80, 0}}, Color{1, 1, 1});
  const K::TextLook left{.size = 30, .color = P::kInk, .align = platform::ui::TextAnchor::MiddleLeft, .shrinkTo = 20};
  slot->txt_nick = K::Text("txt_nick", content, {{160, 50}, {50, 25}}, left);
  slot->txt_heart = K::Text("txt_heart", content, {{160, 50}, {50, -25}}, left);
  window.worldInfoUserPanel = slot;
  // The template itself stays hidden; it only serves as the pattern that the window keeps in
  // worldInfoUserPanel.
  go->SetActive(false);
}

}  // namespace brisora
