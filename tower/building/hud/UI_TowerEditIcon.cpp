/*
 * Shows one floating button over a tower cell, chosen by the edit mode and by whether the cell is
 * new, with a heart badge on new cells that were never built. Init ties the icon to a cell and
 * must come before ControlActive, which reads grid to fade the fitting button in; Place then keeps
 * it over the cell. shown_ holds the visible button's index, with kIconCount meaning none.
 * HideImmediate also ends the following, so a hidden icon needs Init again to track its cell. Taps
 * pass the cell on to S_LobbyUIController.
 */
#include "tower/building/hud/UI_TowerEditIcon.h"

#include <algorithm>
#include <string>

#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_SoundManager.h"

namespace brisora {

namespace {

using K = UiKit;
namespace anim = platform::anim;

constexpr float kIconSize = 120;
constexpr float kLower = 1;  // the icon hovers a unit below the cell's middle

void Click() {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
}

}  // namespace

UI_TowerEditIcon* UI_TowerEditIcon::Build(platform::GameObject* parent, TowerLobby* lobby) {
  platform::GameObject* go = K::Rect("TowerEditIcon", parent, {{kIconSize, kIconSize}, {}});
  auto* self = go->AddComponent<UI_TowerEditIcon>();
  self->lobby_ = lobby;
  struct Look {
    const char* name;
    const char* text;
    platform::Color color;
  };
  // The rows have to follow the order of the kPut, kRepair, kAdd and kModelRoom indices, because
  // the click handlers below are attached by index.
  const Look looks[kIconCount] = {{"btnIconPut", "Edit", {0.3f, 0.6f, 0.95f, 1}},
                                  {"btnIconRepair", "Wall", {0.95f, 0.6f, 0.25f, 1}},
                                  {"btnAddRoom", "+", {0.3f, 0.8f, 0.4f, 1}},
                                  {"btnIconModelRoom", "Model", {0.7f, 0.45f, 0.9f, 1}}};
  for (int i = 0; i < kIconCount; ++i) {
    auto* b = K::Button(looks[i].name, go, {{kIconSize, kIconSize}, {}}, looks[i].color,
                        {looks[i].text, {.size = i == kAdd ? 72.0f : 34.0f, .color = platform::Color::White()}});
    self->buttons_[i] = b;
    self->groups_[i] = b->gameObject()->AddComponent<platform::ui::CanvasGroup>();
    b->gameObject()->SetActive(false);
  }
  self->buttons_[kPut]->onClick.Add([self] { self->ClickEditRoom(); });
  self->buttons_[kRepair]->onClick.Add([self] { self->ClickEditWall(); });
  self->buttons_[kAdd]->onClick.Add([self] { self->ClickEditWall(); });
  self->buttons_[kModelRoom]->onClick.Add([self] { self->ClickModelRoom(); });
  platform::ui::Image* heart = K::Icon("HeartBadge", go, {{56, 56}, {48, 48}}, "icon_heart");
  // When no icon can be made, a plain tinted picture takes its place, so the badge exists either
  // way.
  if (!heart) heart = K::Picture("HeartBadge", go, {{44, 44}, {48, 48}}, {0.95f, 0.3f, 0.4f, 1});
  self->heartBadge_ = heart->gameObject();
  heart->gameObject()->transform().set_localScale({0, 0, 0});
  go->SetActive(false);
  return self;
}

// The grid and following_ are set before Place because it reads both; with a lobby and a parent
// rect it then replaces followPoint by the cell's centre.
void UI_TowerEditIcon::Init(platform::Vector3 followPoint, platform::Vector2 cell) {
  follow_ = followPoint;
  following_ = true;
  grid = cell;
  gameObject()->set_name("TowerEditIcon_" + std::to_string(static_cast<int>(cell.x)) + "_" +
                         std::to_string(static_cast<int>(cell.y)));
  Place();
}

// The alreadyCreatedGrids list decides, not the tower's present rooms. With no data manager or an
// empty list, every cell counts as never built.
bool UI_TowerEditIcon::NeverBuilt(platform::Vector2 cell) {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return true;
  const auto& built = data->dbUser.alreadyCreatedGridData.alreadyCreatedGrids;
  return std::none_of(built.begin(), built.end(),
                      [cell](platform::Vector2 g) { return g.x == cell.x && g.y == cell.y; });
}

void UI_TowerEditIcon::HideImmediate() {
  for (int i = 0; i < kIconCount; ++i)
    if (platform::ui::Button* b = buttons_[i].get()) {
      // The fade is killed before alpha is set, since a live tween would write over the value on
      // its next step.
      anim::KillTweens(groups_[i].get());
      groups_[i]->set_alpha(0);
      b->gameObject()->SetActive(false);
    }
  if (platform::GameObject* heart = heartBadge_.get()) {
    anim::KillTweens(&heart->transform());
    heart->transform().set_localScale({0, 0, 0});
  }
  shown_ = kIconCount;
  heart_ = false;
  following_ = false;
  gameObject()->SetActive(false);
}

void UI_TowerEditIcon::ControlActive(bool isActive, TowerEditType type, bool isNewGrid, bool isAddInGround) {
  isOpenDetail = false;
  // A new cell has no room to furnish yet, so room mode hides the icon there even when asked to
  // show it.
  if (isNewGrid && type == TowerEditType::EditRoom) isActive = false;
  if (!isActive) {
    // The old index is kept for the fade while shown_ already reads none. The completion callback
    // relies on that to tell a finished hide from an icon shown again in the meantime.
    const int was = shown_;
    shown_ = kIconCount;
    heart_ = false;
    if (platform::GameObject* heart = heartBadge_.get()) {
      anim::KillTweens(&heart->transform());
      anim::TweenScale(heart->transform(), 0.0f, kFadeSeconds).SetEase(anim::Ease::InBack);
    }
    // Nothing visible is left to fade, so it hides at once, which also drops the badge tween just
    // started.
    if (was == kIconCount || !gameObject()->activeSelf()) return HideImmediate();
    anim::KillTweens(groups_[was].get());
    anim::TweenFade(*groups_[was], 0.0f, kFadeSeconds).OnComplete([self = platform::Weak<UI_TowerEditIcon>(this)] {
      if (UI_TowerEditIcon* s = self.get(); s && s->shown_ == kIconCount) s->HideImmediate();
    });
    return;
  }
  // The ground case outranks the new cell: with both flags true the type is TowerAddInGround.
  buttonType = isAddInGround ? ButtonType::TowerAddInGround : isNewGrid ? ButtonType::TowerAdd : ButtonType::TowerEdit;
  int icon = kAdd;
  bool heart = false;
  // In EditStructure, a new and never built cell gets the + button and the heart, while an
  // existing one gets the wall button without a heart. EditRoom arrives here with existing cells
  // only, because new ones were turned away above.
  switch (type) {
    case TowerEditType::EditStructure:
      icon = isNewGrid ? kAdd : kRepair;
      heart = isNewGrid && NeverBuilt(grid);
      break;
    case TowerEditType::EditRoom: icon = kPut; break;
    case TowerEditType::ModelRoom:
      icon = kModelRoom;
      heart = isNewGrid && NeverBuilt(grid);
      break;
    case TowerEditType::None: icon = kAdd; break;
  }
  gameObject()->SetActive(true);
  // The other buttons drop to alpha 0, so their next fade starts from nothing. The chosen one
  // keeps its alpha, so an icon caught while fading out comes back from where it stood.
  for (int i = 0; i < kIconCount; ++i) {
    platform::ui::Button* b = buttons_[i].get();
    anim::KillTweens(groups_[i].get());
    b->gameObject()->SetActive(i == icon);
    if (i != icon) groups_[i]->set_alpha(0);
  }
  // Without a room, or with EmptyWall, the button still shows but cannot be pressed. This is
  // checked when the icon is shown, not each frame, so a wall change while it is visible needs
  // another ControlActive call.
  if (icon == kPut && lobby_) {
    const TowerRoom* room = lobby_->tower().GetGridController(static_cast<int>(grid.x), static_cast<int>(grid.y));
    buttons_[kPut]->set_interactable(room && room->GetNowRoomData().wallType != WallType::EmptyWall);
  }
  buttons_[icon]->gameObject()->transform().set_localScale({1, 1, 1});
  anim::TweenFade(*groups_[icon], 1.0f, kFadeSeconds);
  shown_ = icon;
  heart_ = heart;
  if (platform::GameObject* badge = heartBadge_.get()) {
    anim::KillTweens(&badge->transform());
    if (heart) anim::TweenScale(badge->transform(), 1.0f, kFadeSeconds).SetEase(anim::Ease::OutBack);
    else badge->transform().set_localScale({0, 0, 0});
  }
  Place();
}

void UI_TowerEditIcon::ClickEditRoom() {
  Click();
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ClickEditRoom(grid);
}

void UI_TowerEditIcon::ClickEditWall() {
  // Taps during a tower turn are dropped before the click sound plays.
  if (lobby_ && lobby_->tower().IsRotating()) return;
  Click();
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ClickEditWall(grid);
}

void UI_TowerEditIcon::ClickModelRoom() {
  if (lobby_ && lobby_->tower().IsRotating()) return;
  Click();
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ClickModelRoom(grid);
}

void UI_TowerEditIcon::LateUpdate() { Place(); }

// Turns the cell's pixel position into an offset from the parent's middle, with y flipped because
// pixels count downwards. On a 1000 by 2000 screen, pixel (250, 500) in a 1080 by 1920 parent
// gives (-270, 480).
void UI_TowerEditIcon::Place() {
  if (!following_ || !lobby_) return;
  auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>();
  auto* parent = rect ? rect->parentRect() : nullptr;
  if (!parent) return;
  // the cell moves with the tower's turn and the camera: its point is asked again each frame
  follow_ = lobby_->CellCenter(static_cast<int>(grid.x), static_cast<int>(grid.y));
  const auto& cam = lobby_->ActiveCamera();
  const platform::Vector3 px = cam.WorldToScreen({follow_.x, follow_.y - kLower, follow_.z});
  const platform::Vector2 size = parent->size();
  rect->set_anchoredPosition({(px.x / static_cast<float>(cam.width()) - 0.5f) * size.x,
                              (0.5f - px.y / static_cast<float>(cam.height())) * size.y});
}

}  // namespace brisora
