/*
 * Builds the overlay's object tree and connects the components' fields in code.
 * BuildDataProcessingCanvas makes the canvas, the manager and the root, then has one builder per
 * panel hang its objects under the root and return the component for the manager's list. The panel
 * builders rely on smaller helpers for the animated text, the hearts and the sprites.
 * BuildLoadingText is separate and does not involve the manager.
 */
#include "app/overlay/DataProcessingCanvas.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingBlockPanel.h"
#include "app/overlay/DataProcessingLoadingProgressPanel.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/overlay/LoadingText.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace brisora {

namespace {

using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;
namespace ui = platform::ui;

// Plain white sprite, so that a filled image draws only its fill fraction.
std::shared_ptr<platform::render::Sprite> WhiteSprite() {
  return platform::render::Sprite::Create(platform::render::Texture::Create(4, 4, {255, 255, 255, 255}));
}

// A white heart shape on transparent ground, tinted by the image colour.
std::shared_ptr<platform::render::Sprite> HeartSprite() {
  constexpr int kSize = 64;
  auto texture = platform::render::Texture::Create(kSize, kSize);
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      // Maps pixel centres to curve coordinates: x runs from about -1.28 to 1.28 and y from about
      // -1.18 to 1.38. The smaller offset for y leaves more room above the curve's origin than
      // below it.
      const float x = (px + 0.5f) / kSize * 2.6f - 1.3f, y = (py + 0.5f) / kSize * 2.6f - 1.2f;
      const float a = x * x + y * y - 1;
      // Inside test for the heart curve (x² + y² - 1)³ = x²y³. Near the origin a is about -1, so
      // the result is negative and the pixel is filled; at the top right corner a is about 2.5,
      // the result is positive and the pixel stays transparent.
      if (a * a * a - x * x * y * y * y <= 0) texture->SetPixel(px, py, {255, 255, 255, 255});
    }
  // Comes after the loop so that it covers all the pixels written.
  texture->Apply();
  return platform::render::Sprite::Create(texture);
}

DataProcessingText* AnimatedText(GameObject* parent, Vector2 pos, const K::TextLook& look) {
  GameObject* go = K::Rect("txtInfo", parent, {{1000, 110}, pos});
  auto* text = go->AddComponent<DataProcessingText>();
  // The label sits on the same object as the component that animates it.
  text->txtInfo = K::AddText(go, look);
  return text;
}

DataProcessingBlockPanel* BuildBlockPanel(GameObject* root) {
  GameObject* go = K::Panel("DataProcessingBlockPanel", root, P::kDimLight)->gameObject();
  auto* panel = go->AddComponent<DataProcessingBlockPanel>();
  panel->type = DataProcessingPanelType::BLOCK;
  panel->txtInfo = AnimatedText(go, {0, 0}, {.size = 56, .color = P::kCaptionLight});
  // Hidden here because this panel does not override InitDataProcessingPanel, so the manager's
  // Awake would not hide it. The progress panel does override it and needs no such line in its
  // builder.
  go->SetActive(false);
  return panel;
}

LoadingHeartMgr* BuildHearts(GameObject* panel) {
  GameObject* go = K::Rect("heartMgr", panel, K::Box::Fill());
  auto* hearts = go->AddComponent<LoadingHeartMgr>();
  // The anchor shares the template's position, (0, -260).
  hearts->startPositionTr = K::Rect("startPositionTr", go, {{10, 10}, {0, -260}});
  // Fades in as it rises.
  auto* img = K::Picture("heartEffect", go, {{70, 64}, {0, -260}}, P::WithAlpha(P::kProgress, 0));
  img->set_sprite(HeartSprite());
  GameObject* heart = img->gameObject();
  hearts->heartEffect = heart->AddComponent<LoadingHeartEffect>();
  // The template is both inactive and fully transparent until the heart manager uses it.
  heart->SetActive(false);
  return hearts;
}

DataProcessingLoadingProgressPanel* BuildProgressPanel(GameObject* root) {
  GameObject* go = K::Panel("DataProcessingLoadingProgressPanel", root, P::kBackgroundLoading)->gameObject();
  auto* panel = go->AddComponent<DataProcessingLoadingProgressPanel>();
  panel->type = DataProcessingPanelType::LOAING_PROGRESS;
  // At 60 percent per second a full count takes about 1.7 seconds, or about 0.6 at the tripled
  // speed used to catch up.
  panel->processSpeed = kProgressSpeedPercentPerSecond;
  panel->heartMgr = BuildHearts(go);
  GameObject* barBack = K::Image("percentBack", go, {{820, 44}, {0, -420}}, P::kProgressBack)->gameObject();
  auto* bar = K::Panel("percentImage", barBack, P::kProgress);
  bar->set_sprite(WhiteSprite());
  bar->set_type(ui::ImageType::Filled);
  bar->set_fillMethod(ui::FillMethod::Horizontal);
  // Starts empty; the panel's Step later writes the percentage divided by 100.
  bar->set_fillAmount(0);
  panel->percentImage = bar;
  panel->txtPercentNum =
      K::Text("txtPercentNum", go, {{400, 90}, {0, -500}}, {.size = 60, .color = P::kInkLoading}, "0%");
  panel->txtInfo = AnimatedText(go, {0, -600}, {.size = 48, .color = P::kInkLoadingInfo});
  ui::Label* touch = K::Text("touchTextObj", go, {{1000, 100}, {0, -720}}, {.size = 52, .color = P::kInkLoading},
                             LanguageManager::TranslateLanguage("word_touch_to_start"));
  // Stays hidden until the panel's End switches it on.
  touch->gameObject()->SetActive(false);
  panel->touchTextObj = touch->gameObject();
  return panel;
}

}  // namespace

GameObject* BuildDataProcessingCanvas(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* canvasGo = K::Canvas("DataProcessingCanvas", parent, kDataProcessingCanvasSortingOrder);
  auto* manager = canvasGo->AddComponent<DataProcessingPanelManager>();
  // Swallows taps while the overlay is up.
  GameObject* root = K::Panel("dataLoadingObj", canvasGo, P::kClear)->gameObject();
  manager->dataLoadingObj = root;
  // The manager's Awake initialises these panels and hides the root, so the list and
  // dataLoadingObj are both filled before EndBuild.
  manager->dataProcessingPanels = {BuildBlockPanel(root), BuildProgressPanel(root)};
  app.EndBuild();
  return canvasGo;
}

// The object is returned active, and showing or removing it is left to the caller.
GameObject* BuildLoadingText(GameObject* parent) {
  GameObject* go = K::Rect("LoadingText", parent, {{600, 100}, {0, -800}});
  K::Text("txtLoading", go, {{600, 100}}, {.size = 56, .color = P::kInkLoading});
  go->AddComponent<SwitchScene::LoadingText>();
  return go;
}

}  // namespace brisora
