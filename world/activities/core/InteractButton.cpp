/*
 * Keeps an on-screen button in step with a panel object or an avatar. The first OnEnable builds
 * the button and later ones show it again; each LateUpdate then refreshes caption, picture and
 * position. Caption and Dress remember what they last showed and return early when nothing
 * changed, so the per-frame cost is mainly the placement. The spot is read through its weak handle
 * each time, and the button's own labelKey and tapped stand in when there is none.
 */
#include "world/activities/core/InteractButton.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "world/activities/core/ApprochInteract.h"

namespace brisora {

namespace {
constexpr platform::Vector2 kSize{260, 110};
constexpr float kPictureSide = 140;
constexpr platform::Color kColor{0.98f, 0.86f, 0.35f};
}  // namespace

void InteractButton::Build() {
  // Screen buttons share one canvas, looked up by name and created by the first button that finds
  // none. An avatar button gets a new canvas of its own.
  platform::GameObject* canvas = overAvatar ? AvatarCanvas() : app().Find(kCanvasName);
  if (!canvas) canvas = UiKit::Canvas(kCanvasName, nullptr, kCanvasOrder);
  const ApprochInteract* owner = spot.get();
  const std::string name = "btn" + (owner ? owner->gameObject()->name() : gameObject()->name());
  UiKit::Caption caption{.look = UiKit::TextLook{.size = overAvatar ? 36.0f : 40.0f, .shrinkTo = 24}};
  platform::ui::Button* b =
      UiKit::Button(name, canvas, UiKit::Box{overAvatar ? kAvatarSize : kSize, {0, 0}}, kColor, caption);
  // The spot is looked up at the tap, not captured here, so one assigned after Build still gets
  // the click and takes precedence over tapped.
  b->onClick.Add(this, [this] {
    if (ApprochInteract* s = spot.get()) s->OnClickedInteraction();
    else if (tapped) tapped();
  });
  button = b;
  label = b->gameObject()->GetComponentInChildren<platform::ui::Label>(true);
}

platform::GameObject* InteractButton::AvatarCanvas() {
  platform::GameObject* holder = platform::GameObject::Create(kAvatarCanvasName, gameObject());
  holder->SetActive(false);  // a canvas that starts as a screen canvas takes the screen's place
  holder->AddComponent<platform::ui::RectTransform>()->set_sizeDelta(kAvatarSize);
  auto* canvas = holder->AddComponent<platform::ui::Canvas>();
  canvas->set_renderMode(platform::ui::RenderMode::WorldSpace);
  canvas->set_sortingLayerName(kAvatarLayer);
  canvas->set_sortingOrder(kAvatarOrder);
  // At 0.02 the 220 by 90 button measures 4.4 by 1.8 units in the parent's space.
  holder->transform().set_localScale({kAvatarScale, kAvatarScale, 1});
  holder->SetActive(true);
  return holder;
}

void InteractButton::OnEnable() {
  if (!button) Build();
  if (platform::ui::Button* b = button.get()) b->gameObject()->SetActive(true);
  Caption();
  Dress();
  Place();
}

void InteractButton::OnDisable() {
  if (platform::ui::Button* b = button.get()) b->gameObject()->SetActive(false);
}

void InteractButton::OnDestroy() {
  if (overAvatar) return;  // goes with this object
  // A screen button hangs under the shared canvas, not under this object, so it would outlive the
  // panel unless destroyed here. The canvas stays for the other buttons.
  if (platform::ui::Button* b = button.get()) platform::Destroy(b->gameObject());
}

void InteractButton::LateUpdate() {
  Caption();
  Dress();
  Place();
}

// A spot's picture stands in for the button (its own ground turns clear but still takes the
// taps); without one the button is the captioned yellow one again.
void InteractButton::Dress() {
  const ApprochInteract* s = spot.get();
  platform::ui::Button* b = button.get();
  // shownSprite_ starts null, so a spot without a picture leaves the button as built and no
  // picture object is made. Holding the sprite by shared_ptr also keeps its address from being
  // reused, which keeps this comparison reliable.
  if (!s || !b || s->buttonSprite == shownSprite_) return;
  shownSprite_ = s->buttonSprite;
  if (!picture) {
    picture = UiKit::Picture("picture", b->gameObject(), {{kPictureSide, kPictureSide}}, platform::Color::White());
    picture->set_preserveAspect(true);
  }
  picture->set_sprite(shownSprite_);
  picture->gameObject()->SetActive(shownSprite_ != nullptr);
  if (auto* ground = b->gameObject()->GetComponent<platform::ui::Image>())
    ground->set_color(shownSprite_ ? platform::Color{1, 1, 1, 0} : kColor);
  if (platform::ui::Label* l = label.get()) l->gameObject()->SetActive(!shownSprite_);
}

void InteractButton::Caption() {
  const ApprochInteract* s = spot.get();
  const std::string& key = s ? s->labelKey : labelKey;
  platform::ui::Label* l = label.get();
  if (!l || key == shownKey_) return;
  shownKey_ = key;
  l->set_text(shownKey_.empty() ? std::string() : LanguageManager::TranslateLanguage(shownKey_));
}

void InteractButton::Place() {
  if (overAvatar) return;  // moves with the avatar
  const platform::render::Camera* cam = platform::render::Camera::main();
  platform::ui::Button* b = button.get();
  auto* rect = b ? b->gameObject()->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (!cam || !rect) return;
  const platform::Vector3 s = cam->WorldToScreenPoint(transform().position());
  // Shifts the origin from the screen's corner to its centre: with a camera 1000 pixels wide, a
  // point at x 800 gives 300 and one at x 200 gives -300.
  rect->set_anchoredPosition({s.x - cam->pixelWidth() * 0.5f, s.y - cam->pixelHeight() * 0.5f});
}

}  // namespace brisora
