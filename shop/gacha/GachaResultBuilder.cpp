/*
 * Creates the object tree of the box-opening screen and stores each part in the component that
 * drives it. Build places two full-size views on one backdrop: the one-item view with four boxes
 * and its buttons, and the all-items view with the icon row. BuildBox, Labelled and BuildIcon make
 * the repeated pieces. Both the all-items view and the whole screen are switched off at the end,
 * so a caller gets a finished but hidden screen.
 */
#include "shop/gacha/GachaResultBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shop/gacha/GachaBoxAnimationObject.h"
#include "shop/gacha/GachaEffect.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaItemIconList.h"
#include "shop/gacha/GachaResult.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;
using platform::GameObject;

constexpr float kBoxSize = 420, kItemSize = 300, kRowIconSize = 170;
constexpr float kButtonY = -450, kSkipY = -620;

// The star and the particle tag are children of the item picture, so neither can be seen while
// that picture is inactive, as it is at first.
GachaBoxAnimationObject* BuildBox(const char* name, GameObject* parent, Color color) {
  GameObject* box = K::Rect(name, parent, {{kBoxSize, kBoxSize}, {0, 100}});
  K::Paint(box, color);
  // The lid is 420 + 40 = 460 wide and sits at 420 / 2 - 30 = 180, slightly inside half the box's
  // height.
  K::Image("lid", box, {{kBoxSize + 40, 90}, {0, kBoxSize / 2 - 30}}, color * Color{0.8f, 0.8f, 0.8f, 1});
  auto* anim = box->AddComponent<GachaBoxAnimationObject>();
  anim->boxObject = box;
  platform::ui::Image* item = K::Image("itemIcon", box, {{kItemSize, kItemSize}, {0, 330}}, Color::White());
  item->gameObject()->SetActive(false);
  anim->itemIcon = item;
  anim->starIcon = K::Image("starIcon", item->gameObject(), {{80, 80}, {0, -kItemSize / 2}}, Color{1, 0.85f, 0.2f, 1});
  GameObject* tag = K::Rect("particleTag", item->gameObject(), {{120, 50}, {kItemSize / 2 - 40, kItemSize / 2 - 20}});
  K::Paint(tag, Color{0.95f, 0.45f, 0.85f, 1});
  tag->SetActive(false);
  anim->particleTagRenderer = tag;
  return anim;
}

// The text is looked up once, while building; nothing here renews it when the language changes
// later.
platform::ui::Button* Labelled(const char* name, GameObject* parent, K::Box box, const char* key) {
  return K::Button(name, parent, box, UiPalette::kButton, {.text = LanguageManager::TranslateLanguage(key, key)});
}

}  // namespace

// All parts scale with `size`. At 170 the picture is 154 square, leaving 8 on each side, and the
// tag is 85 by 34 at (42.5, 68), so its outer edges reach 85, exactly half the icon.
GachaItemIcon* GachaResultBuilder::BuildIcon(const char* name, GameObject* parent, float size, float x, float y) {
  GameObject* go = K::Rect(name, parent, {{size, size}, {x, y}});
  K::Paint(go, Color{1, 1, 1, 0.9f});
  auto* icon = go->AddComponent<GachaItemIcon>();
  icon->icon = K::Image("icon", go, {{size - 16, size - 16}, {}}, Color::White());
  platform::ui::Image* tag = K::Image("particleTagImage", go, {{size / 2, size / 5}, {size / 4, size / 2 - size / 10}},
                                      Color{0.95f, 0.45f, 0.85f, 1});
  tag->gameObject()->SetActive(false);
  icon->particleTagImage = tag;
  platform::ui::Image* star = K::Image("starIcon", go, {{size / 4, size / 4}, {-size / 3, -size / 3}}, Color{1, 0.85f, 0.2f, 1});
  star->gameObject()->SetActive(false);  // the rarity star never shows
  icon->starIcon = star;
  // The button sits on the same object as the icon it calls, and the icon is also given as the
  // handler's owner.
  go->AddComponent<platform::ui::Button>()->onClick.Add(icon, [icon] { icon->OnClickIcon(); });
  return icon;
}

GachaResult* GachaResultBuilder::Build(GameObject* canvas, int rowIcons) {
  GameObject* screen = K::Rect("GachaResult", canvas, K::Box::Fill());
  K::Paint(screen, Color{0.1f, 0.08f, 0.18f, 0.85f});
  GameObject* one = K::Rect("individualResult", screen, K::Box::Fill());
  GameObject* effectObject = K::Rect("GachaEffect", one, K::Box::Fill());
  auto* effect = effectObject->AddComponent<GachaEffect>();
  effect->yellowBox = BuildBox("yellowBox", effectObject, Color{1, 0.82f, 0.25f, 1});
  effect->rubyBox = BuildBox("rubyBox", effectObject, Color{0.85f, 0.15f, 0.3f, 1});
  effect->diaBox = BuildBox("diaBox", effectObject, Color{0.35f, 0.75f, 1, 1});
  effect->gachaBox = BuildBox("gachaBox", effectObject, Color{0.6f, 0.4f, 0.95f, 1});

  auto* result = screen->AddComponent<GachaResult>();
  result->gachaEffect = effect;
  result->individualResult = one;
  result->openButton = Labelled("openButton", one, {{520, 150}, {0, kButtonY}}, "word_open");
  // Shares the open button's position: SetBoxIdle hides ok when it shows open, and SetBoxOpen
  // hides open before ok appears.
  result->okButton = Labelled("okButton", one, {{520, 150}, {0, kButtonY}}, "word_ok");
  result->skipButton = Labelled("skipButton", one, {{360, 110}, {0, kSkipY}}, "word_skip");

  GameObject* all = K::Rect("allResult", screen, K::Box::Fill());
  auto* row = all->AddComponent<GachaItemIconList>();
  row->backImage = K::Image("backImage", all, {{1000, 640}, {0, 40}}, Color{1, 0.96f, 0.9f, 1});
  row->titleImage = K::Image("titleImage", all, {{760, 120}, {0, 400}}, Color{0.85f, 0.3f, 0.55f, 1});
  GameObject* icons = K::Rect("gachaItemIconList", all, {{1000, 640}, {0, 40}});
  for (int i = 0; i < rowIcons; ++i) {
    // Five columns centred on 0 with a step of 170 + 15 = 185: i = 0 gives -370, i = 2 gives 0 and
    // i = 4 gives 370.
    const float x = (static_cast<float>(i % 5) - 2) * (kRowIconSize + 15);
    // There are two rows only, so `rowIcons` should not exceed 10: i = 10 would land exactly on i
    // = 5.
    const float y = i < 5 ? 100 : -100;
    row->icons.emplace_back(BuildIcon(("GachaItemIcon" + std::to_string(i)).c_str(), icons, kRowIconSize, x, y));
  }
  result->allResult = all;
  result->gachaItemIconList = row;
  // Has the word and position of ok but belongs to the all-items view, so it appears and
  // disappears with the row.
  result->completeButton = Labelled("completeButton", all, {{520, 150}, {0, kButtonY}}, "word_ok");
  all->SetActive(false);
  // ShowResult activates the screen itself; after Show1 or Show10 the caller has to.
  screen->SetActive(false);
  return result;
}

}  // namespace brisora
