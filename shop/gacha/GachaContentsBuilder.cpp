/*
 * Assembles a gacha contents page in code: a vertically scrolling grid of entries, a dimmer and a
 * hidden preview. Build makes the dimmer first and the preview last, because later children of the
 * page draw over earlier ones, and then links the list, the effect and the preview. The caller
 * gets pointers to these three, while the objects themselves sit in the page's tree.
 */
#include "shop/gacha/GachaContentsBuilder.h"

#include <string>

#include "platform/core/App.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shop/gacha/GachaItemGetEffect.h"
#include "shop/gacha/GachaItemProbabilityIcon.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/gacha/GachaShopItemPreview.h"
#include "shop/gacha/GachaShopProbabilityInfo.h"
#include "shop/gacha/GachaItemIcon.h"
#include "avatar/capture/CharacterCaptureCamera.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;
using platform::GameObject;
namespace ui = platform::ui;

constexpr float kIcon = 140;
constexpr Color kSparkle{1, 0.9f, 0.3f, 1};

GachaItemProbabilityIcon* Entry(GameObject* grid, int i) {
  GameObject* cell = K::Rect("ProbabilityIcon" + std::to_string(i), grid, {{GachaContentsBuilder::kCell, GachaContentsBuilder::kCell}});
  auto* entry = cell->AddComponent<GachaItemProbabilityIcon>();
  GameObject* particles = K::Rect("particles", cell, K::Box::Fill());
  // s runs over 0, 1 and 2, which gives x = -70, 0 and 70; the middle sparkle sits at y 85, above
  // the outer two at 70.
  for (int s = 0; s < 3; ++s)  // three sparkles around the icon
    K::Image("particle_" + std::to_string(s + 1), particles, {{26, 26}, {-70.f + 70.f * s, s == 1 ? 85.f : 70.f}}, kSparkle);
  particles->SetActive(false);
  entry->particles = particles;
  entry->gachaItemIcon = GachaResultBuilder::BuildIcon("gachaItemIcon", cell, kIcon, 0, 18);
  entry->probabilityText = K::Text("probabilityText", cell, {{GachaContentsBuilder::kCell, 40}, {0, -76}}, {.size = 28});
  return entry;
}

// The button covering the page is both the dark backdrop and the root of the preview, so hiding
// its object on a tap removes the frame and the picture with it.
GachaShopItemPreview* PreviewOn(GameObject* page, CharacterCaptureCamera* camera) {
  ui::Button* back = K::Button("gachaShopItemPreview", page, K::Box::Fill(), Color{0, 0, 0, 0.55f});
  auto* preview = back->gameObject()->AddComponent<GachaShopItemPreview>();
  K::Image("previewFrame", back->gameObject(), {{440, 570}}, Color{1, 1, 1, 0.95f});
  GameObject* picture = K::Rect("previewImage", back->gameObject(), {{GachaShopItemPreview::kWidth, GachaShopItemPreview::kHeight}});
  preview->previewImage = picture->AddComponent<ui::RawImage>();
  preview->captureCamera = camera;
  back->onClick.Add(preview, [preview] { preview->gameObject()->SetActive(false); });
  back->gameObject()->SetActive(false);
  return preview;
}

}  // namespace

GachaContentsBuilder::Parts GachaContentsBuilder::Build(GameObject* page, const UiKit::Box& box, int entries,
                                                        CharacterCaptureCamera* camera) {
  platform::App& app = platform::App::Current();
  // Everything up to EndBuild is one build step, so a return added in between would leave it open.
  app.BeginBuild();
  Parts parts;
  GameObject* deam = K::Panel("deam", page, Color{0, 0, 0, 0.5f})->gameObject();
  deam->SetActive(false);
  GameObject* view = K::Rect("contentsScroll", page, box);
  view->AddComponent<ui::RectMask2D>();
  K::Paint(view, Color{1, 1, 1, 0.6f});
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  scroll->set_horizontal(false);
  GameObject* grid = K::Rect("contents", view, K::Box::TopStrip(box.size.y));
  auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
  layout->set_cellSize({kCell, kCell + 20});
  layout->set_spacing({20, 10});
  layout->set_constraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
  // Four cells of 190 with three gaps of 20 take 820 units, so a narrower box would cut off the
  // outer columns.
  layout->set_constraintCount(kColumns);
  layout->set_childAlignment(ui::TextAnchor::UpperCenter);
  // Lets the grid grow with its rows, which gives the scroll its range; the strip height above is
  // only a starting value. For example, 10 entries make 3 rows: 3 x 210 plus 2 gaps of 10 is 650
  // units.
  grid->AddComponent<ui::ContentSizeFitter>()->set_verticalFit(ui::FitMode::PreferredSize);
  scroll->set_content(grid->GetComponent<ui::RectTransform>());
  scroll->set_viewport(view->GetComponent<ui::RectTransform>());
  auto* list = view->AddComponent<GachaShopProbabilityInfo>();
  // Entries are created and stored in the same order, so probabilityIcons[i] is cell i of the
  // grid.
  for (int i = 0; i < entries; ++i) list->probabilityIcons.push_back(Entry(grid, i));
  // Created after the scroll view, so that the open preview covers the list.
  parts.preview = PreviewOn(page, camera);
  list->gachaShopItemPreview = parts.preview;
  parts.list = list;
  parts.effect = view->AddComponent<GachaItemGetEffect>();
  parts.effect->deam = deam;
  parts.effect->scroll = scroll;
  parts.effect->gachaShopProbabilityInfo = list;
  app.EndBuild();
  return parts;
}

GachaShopItemPreview* GachaContentsBuilder::BuildPreview(GameObject* page, CharacterCaptureCamera* camera) {
  return PreviewOn(page, camera);
}

}  // namespace brisora
