/*
 * Builds one screen in the current App: a root canvas with a scaler, then its children from back
 * to front, since later siblings draw on top. Pictures come from the Sample atlas; a small helper
 * places the parts with a fixed size, while the background and the button's caption stretch to
 * their parents. The caller gets plain pointers to some of the parts.
 */
#include "DemoCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/TextAssets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// Reuses a RectTransform already on the object, so it can be called after a graphic was added.
RectTransform* Rect(GameObject* go, Vector2 size, Vector2 pos) {
  auto* rt = go->GetOrAddComponent<RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return rt;
}

}  // namespace

DemoCanvas DemoCanvas::Build() {
  DemoCanvas d;
  auto* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  auto atlas = render::AtlasLibrary::Current().Get("Sample");

  d.background = GameObject::Create("Background", root)->AddComponent<Image>();
  d.background->rectTransform()->Stretch();
  d.background->set_color(Color(0.86f, 0.92f, 1.0f));

  d.logo = GameObject::Create("Logo", root)->AddComponent<Image>();
  d.logo->set_sprite(atlas->GetSprite("title_logo"));
  d.logo->SetNativeSize();
  // Hands back the size that SetNativeSize has just set, so this call changes the position alone
  // and must come after it.
  Rect(d.logo->gameObject(), d.logo->rectTransform()->sizeDelta(), {0, 520});

  d.title = GameObject::Create("Title", root)->AddComponent<Label>();
  Rect(d.title->gameObject(), {1000, 160}, {0, 150});
  d.title->set_text("Welcome to <b>Brisora</b>");
  d.title->set_fontSize(72);
  d.title->set_alignment(TextAnchor::MiddleCenter);
  d.title->set_color(Color(0.10f, 0.14f, 0.35f));

  // The script tests tap this object by name, so a rename must be matched in their script text.
  auto* buttonGo = GameObject::Create("btnAnony", root);
  auto* buttonImage = buttonGo->AddComponent<Image>();
  buttonImage->set_sprite(atlas->GetSprite("btn_yellow"));
  buttonImage->set_type(ImageType::Sliced);
  Rect(buttonGo, {700, 170}, {0, -250});
  d.button = buttonGo->AddComponent<Button>();

  d.buttonLabel = GameObject::Create("Text", buttonGo)->AddComponent<Label>();
  d.buttonLabel->rectTransform()->Stretch();
  d.buttonLabel->set_text("익명으로 로그인");
  d.buttonLabel->set_fontSize(64);
  d.buttonLabel->set_alignment(TextAnchor::MiddleCenter);
  d.buttonLabel->set_color(Color::Black());
  // The caption covers the whole button and draws above it; as it is no raycast target, taps go to
  // the button's own image.
  d.buttonLabel->set_raycastTarget(false);

  auto* coinIcon = GameObject::Create("CoinIcon", root)->AddComponent<Image>();
  coinIcon->set_sprite(atlas->GetSprite("icon_coin"));
  Rect(coinIcon->gameObject(), {110, 110}, {-170, -600});
  d.coins = GameObject::Create("Coins", root)->AddComponent<Label>();
  Rect(d.coins->gameObject(), {300, 110}, {60, -600});
  d.coins->set_text("12,345");
  d.coins->set_fontSize(64);
  d.coins->set_alignment(TextAnchor::MiddleLeft);
  d.coins->set_fontSharedMaterial(
      render::TextAssets::Current().FindMaterial("Font/NotoSansCJKkr", "NotoSansCJKkr SDF-Coin"));
  return d;
}

}  // namespace platform::ui
