/*
 * Keeps a ring of three buttons beside the furniture piece selected in the lobby. Nothing notifies
 * it: LateUpdate compares the lobby's selection with shownPiece_ and calls Show, Hide or Place
 * accordingly. The component sits on a holder that Build leaves active while the ring alone is
 * switched off, so the polling goes on when nothing is shown. Taps go straight to the lobby, and
 * the ring reacts to the resulting state when it next polls.
 */
#include "tower/building/hud/UI_SelectedUi.h"

#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
namespace anim = platform::anim;
constexpr float kBeside = 0.07f;  // of the screen, right and up

}  // namespace

UI_SelectedUi* UI_SelectedUi::Build(platform::GameObject* panels, TowerLobby* lobby) {
  platform::GameObject* holder = K::Rect(kName, panels, K::Box::Fill());
  auto* self = holder->AddComponent<UI_SelectedUi>();
  self->lobby_ = lobby;
  platform::GameObject* ring = K::Rect("SelectedRing", holder, {{330, 200}, {}});
  self->ring_ = ring;
  platform::ui::Image* bar = K::Picture("selectedBar", ring, {{320, 14}, {0, -80}}, {0.3f, 0.85f, 0.4f, 1});
  bar->set_type(platform::ui::ImageType::Filled);
  bar->set_fillMethod(platform::ui::FillMethod::Horizontal);
  self->selectedBar = bar;
  struct Entry {
    const char* name;
    const char* text;
    void (TowerLobby::*act)();
  };
  // The order matters: itemSetButton is taken from index 0, and Show reaches the turn button at
  // index 1.
  const Entry entries[] = {{"btnItemSet", "OK", &TowerLobby::PlaceSelected},
                           {"btnItemTurn", "Turn", &TowerLobby::TurnSelected},
                           {"btnItemRemove", "X", &TowerLobby::RemoveSelected}};
  float x = -110;
  for (const Entry& e : entries) {
    auto* b = K::Button(e.name, ring, {{100, 100}, {x, 10}}, TowerPopUpKit::kAccent,
                        {e.text, {.size = 34, .color = platform::Color::White()}});
    b->onClick.Add([lobby, act = e.act] { (lobby->*act)(); });
    self->selectedButtons.emplace_back(b);
    x += 110;
  }
  self->itemSetButton = self->selectedButtons[0];
  ring->SetActive(false);
  return self;
}

void UI_SelectedUi::ControlActiveItemSetButton(bool isActive) {
  if (platform::ui::Button* b = itemSetButton.get()) b->set_interactable(isActive);
}

void UI_SelectedUi::LateUpdate() {
  const bool selected = lobby_ && lobby_->state() == InputState::SELECTED_FURNITURE && lobby_->selected() >= 0;
  if (!selected) {
    if (shownPiece_ >= 0) Hide();
    return;
  }
  // A switch straight from one piece to another lands here too, reopening the ring without a Hide.
  if (lobby_->selected() != shownPiece_) Show();
  ControlActiveItemSetButton(lobby_->selectedFits());
  Place();
}

void UI_SelectedUi::Show() {
  // Recorded before the ring check, so a missing ring does not bring Show back every frame for the
  // same piece.
  shownPiece_ = lobby_->selected();
  platform::GameObject* ring = ring_.get();
  if (!ring) return;
  ring->SetActive(true);
  const FurniturePiece& piece = lobby_->editRoom().items()[shownPiece_];
  if (platform::ui::Button* turn = selectedButtons[1].get())
    turn->gameObject()->SetActive(piece.entry().info.layer == ItemLayer::GroundFurniture && !piece.isFullFloorItem());
  open_.Stop();
  open_ = StartCoroutine(Open());
}

// The buttons start at zero scale and pop up at 0.1, 0.2 and 0.3 s, each over 0.2 s, so the last
// is done at 0.5 s, just before the bar is full at 0.6 s. A hidden turn button still uses up its
// slot.
platform::Routine UI_SelectedUi::Open() {
  for (auto& w : selectedButtons)
    if (platform::ui::Button* b = w.get()) b->gameObject()->transform().set_localScale({0, 0, 0});
  if (platform::ui::Image* bar = selectedBar.get()) {
    bar->set_fillAmount(0);
    anim::TweenFill(*bar, 1.0f, 0.6f);
  }
  co_await platform::WaitForSeconds{0.1f};
  for (auto& w : selectedButtons) {
    if (platform::ui::Button* b = w.get())
      anim::TweenScale(b->gameObject()->transform(), 1.0f, 0.2f).SetEase(anim::Ease::OutBack);
    co_await platform::WaitForSeconds{0.1f};
  }
}

void UI_SelectedUi::Hide() {
  shownPiece_ = -1;
  // Stopped before the tweens are killed; otherwise the routine could wake later and scale up the
  // remaining buttons of a closed ring.
  open_.Stop();
  for (auto& w : selectedButtons)
    if (platform::ui::Button* b = w.get()) {
      anim::KillTweens(&b->gameObject()->transform());
      b->gameObject()->transform().set_localScale({0, 0, 0});
    }
  if (platform::ui::Image* bar = selectedBar.get()) {
    anim::KillTweens(bar);
    bar->set_fillAmount(0);
  }
  if (platform::GameObject* ring = ring_.get()) ring->SetActive(false);
}

// The piece's box centre goes from room space to world to screen pixels, then to an offset from
// the parent's middle. Pixel y runs downwards and is flipped. On a 1000 by 2000 screen, pixel
// (500, 500) gives vx 0.57 and vy 0.82, which in a 1080 by 1920 parent is about (76, 614).
void UI_SelectedUi::Place() {
  platform::GameObject* ring = ring_.get();
  auto* rect = ring ? ring->GetComponent<platform::ui::RectTransform>() : nullptr;
  auto* parent = rect ? rect->parentRect() : nullptr;
  if (!parent || shownPiece_ < 0) return;
  const FurniturePiece& piece = lobby_->editRoom().items()[shownPiece_];
  const platform::Vector3 centre = (piece.box().minPos + piece.box().maxPos) * 0.5f;
  const auto& cam = lobby_->ActiveCamera();
  const platform::Vector3 px = cam.WorldToScreen(lobby_->editRoom().node().TransformPoint(centre));
  const platform::Vector2 size = parent->size();
  const float vx = px.x / static_cast<float>(cam.width()) + kBeside;
  const float vy = 1 - px.y / static_cast<float>(cam.height()) + kBeside;
  rect->set_anchoredPosition({(vx - 0.5f) * size.x, (vy - 0.5f) * size.y});
}

}  // namespace brisora
