#include "app/overlay/DataProcessingCanvas.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingBlockPanel.h"
#include "app/overlay/DataProcessingLoadingProgressPanel.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/overlay/LoadingText.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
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
      const float x = (px + 0.5f) / kSize * 2.6f - 1.3f, y = (py + 0.5f) / kSize * 2.6f - 1.2f;
      const float a = x * x + y * y - 1;
      if (a * a * a - x * x * y * y * y <= 0) texture->SetPixel(px, py, {255, 255, 255, 255});
    }
  texture->Apply();
  return platform::render::Sprite::Create(texture);
}

GameObject* Rect(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return go;
}

GameObject* Full(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<ui::RectTransform>()->Stretch();
  return go;
}

ui::Label* Text(GameObject* go, float fontSize, Color color) {
  auto* label = go->AddComponent<ui::Label>();
  label->set_fontSize(fontSize);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_color(color);
  label->set_raycastTarget(false);
  return label;
}

DataProcessingText* AnimatedText(GameObject* parent, Vector2 pos, float fontSize, Color color) {
  GameObject* go = Rect("txtInfo", parent, {1000, 110}, pos);
  auto* text = go->AddComponent<DataProcessingText>();
  text->txtInfo = Text(go, fontSize, color);
  return text;
}

DataProcessingBlockPanel* BuildBlockPanel(GameObject* root) {
  GameObject* go = Full("DataProcessingBlockPanel", root);
  go->AddComponent<ui::Image>()->set_color(Color(0, 0, 0, 0.45f));
  auto* panel = go->AddComponent<DataProcessingBlockPanel>();
  panel->type = DataProcessingPanelType::BLOCK;
  panel->txtInfo = AnimatedText(go, {0, 0}, 56, Color(1, 1, 1));
  go->SetActive(false);
  return panel;
}

LoadingHeartMgr* BuildHearts(GameObject* panel) {
  GameObject* go = Full("heartMgr", panel);
  auto* hearts = go->AddComponent<LoadingHeartMgr>();
  hearts->startPositionTr = Rect("startPositionTr", go, {10, 10}, {0, -260});
  GameObject* heart = Rect("heartEffect", go, {70, 64}, {0, -260});
  auto* img = heart->AddComponent<ui::Image>();
  img->set_sprite(HeartSprite());
  img->set_color(Color(1.0f, 0.42f, 0.62f, 0));
  img->set_raycastTarget(false);
  hearts->heartEffect = heart->AddComponent<LoadingHeartEffect>();
  heart->SetActive(false);
  return hearts;
}

DataProcessingLoadingProgressPanel* BuildProgressPanel(GameObject* root) {
  GameObject* go = Full("DataProcessingLoadingProgressPanel", root);
  go->AddComponent<ui::Image>()->set_color(Color(1.0f, 0.93f, 0.95f));
  auto* panel = go->AddComponent<DataProcessingLoadingProgressPanel>();
  panel->type = DataProcessingPanelType::LOAING_PROGRESS;
  panel->processSpeed = kProgressSpeedPercentPerSecond;
  panel->heartMgr = BuildHearts(go);
  GameObject* barBack = Rect("percentBack", go, {820, 44}, {0, -420});
  barBack->AddComponent<ui::Image>()->set_color(Color(0.86f, 0.78f, 0.82f));
  auto* bar = Full("percentImage", barBack)->AddComponent<ui::Image>();
  bar->set_sprite(WhiteSprite());
  bar->set_color(Color(1.0f, 0.42f, 0.62f));
  bar->set_type(ui::ImageType::Filled);
  bar->set_fillMethod(ui::FillMethod::Horizontal);
  bar->set_fillAmount(0);
  panel->percentImage = bar;
  auto* percent = Text(Rect("txtPercentNum", go, {400, 90}, {0, -500}), 60, Color(0.55f, 0.2f, 0.35f));
  percent->set_text("0%");
  panel->txtPercentNum = percent;
  panel->txtInfo = AnimatedText(go, {0, -600}, 48, Color(0.35f, 0.25f, 0.3f));
  GameObject* touch = Rect("touchTextObj", go, {1000, 100}, {0, -720});
  Text(touch, 52, Color(0.55f, 0.2f, 0.35f))->set_text(LanguageManager::TranslateLanguage("word_touch_to_start"));
  touch->SetActive(false);
  panel->touchTextObj = touch;
  return panel;
}

}  // namespace

GameObject* BuildDataProcessingCanvas(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* canvasGo =
      ui::Canvas::Create("DataProcessingCanvas", parent, kDataProcessingCanvasSortingOrder)->gameObject();
  auto* manager = canvasGo->AddComponent<DataProcessingPanelManager>();
  GameObject* root = Full("dataLoadingObj", canvasGo);
  root->AddComponent<ui::Image>()->set_color(Color(0, 0, 0, 0));  // swallows taps while the overlay is up
  manager->dataLoadingObj = root;
  manager->dataProcessingPanels = {BuildBlockPanel(root), BuildProgressPanel(root)};
  app.EndBuild();
  return canvasGo;
}

GameObject* BuildLoadingText(GameObject* parent) {
  GameObject* go = Rect("LoadingText", parent, {600, 100}, {0, -800});
  Text(Rect("txtLoading", go, {600, 100}, {0, 0}), 56, Color(1, 1, 1));
  go->AddComponent<SwitchScene::LoadingText>();
  return go;
}

}  // namespace brisora
