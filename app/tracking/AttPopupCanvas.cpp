#include "app/tracking/AttPopupCanvas.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/tracking/RewardAttPopup.h"
#include "app/tracking/TrackingAttPopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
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

constexpr int kPopupSortingOrder = 850;

GameObject* CanvasRoot(const char* name, GameObject* parent) {
  return ui::Canvas::Create(name, parent, kPopupSortingOrder)->gameObject();
}

ui::Image* Box(const char* name, GameObject* parent, Vector2 size, Vector2 pos, Color color) {
  auto* image = GameObject::Create(name, parent)->AddComponent<ui::Image>();
  image->rectTransform()->set_sizeDelta(size);
  image->rectTransform()->set_anchoredPosition(pos);
  image->set_color(color);
  return image;
}

ui::Label* Text(const char* name, GameObject* parent, Vector2 size, Vector2 pos, const std::string& text, float fontSize) {
  auto* label = GameObject::Create(name, parent)->AddComponent<ui::Label>();
  label->rectTransform()->set_sizeDelta(size);
  label->rectTransform()->set_anchoredPosition(pos);
  label->set_text(text);
  label->set_fontSize(fontSize);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_color(Color(0.15f, 0.15f, 0.2f));
  label->set_raycastTarget(false);
  return label;
}

ui::Button* TextButton(const char* name, GameObject* parent, Vector2 pos, const char* key, Color color) {
  ui::Image* image = Box(name, parent, {340, 130}, pos, color);
  auto* button = image->gameObject()->AddComponent<ui::Button>();
  ui::Label* label = Text("Text", image->gameObject(), {340, 130}, {0, 0}, LanguageManager::TranslateLanguage(key), 48);
  label->rectTransform()->Stretch();
  return button;
}

}  // namespace

RewardAttPopup* BuildRewardAttPopup(GameObject* parent) {
  GameObject* root = CanvasRoot("RewardAttPopup", parent);
  auto* popup = root->AddComponent<RewardAttPopup>();
  Box("Dim", root, {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f))->rectTransform()->Stretch();
  GameObject* panel = Box("Panel", root, {860, 700}, {0, 0}, Color(1, 1, 1))->gameObject();
  auto* info = Text("infoText", panel, {760, 420}, {0, 90}, LanguageManager::TranslateLanguage("popup_att_contents"), 46);
  info->set_richText(true);
  TextButton("btnToSetting", panel, {-190, -240}, "word_go_setting", Color(1.0f, 0.82f, 0.3f))
      ->onClick.Add([popup] { popup->OnToSetting(); });
  TextButton("btnClose", panel, {190, -240}, "word_close", Color(0.82f, 0.84f, 0.88f))
      ->onClick.Add([popup] { popup->OnClose(); });
  root->SetActive(false);
  return popup;
}

TrackingAttPopup* BuildTrackingAttPopup(GameObject* parent) {
  GameObject* root = GameObject::Create("TrackingAttPopup", parent);
  auto* popup = root->AddComponent<TrackingAttPopup>();
  GameObject* view = CanvasRoot("canvas", root);
  Box("Dim", view, {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f))->rectTransform()->Stretch();
  GameObject* panel = Box("Panel", view, {860, 520}, {0, 0}, Color(1, 1, 1))->gameObject();
  auto* info = Text("infoText", panel, {760, 420}, {0, 0}, LanguageManager::TranslateLanguage("popup_att_contents"), 46);
  info->set_richText(true);
  view->SetActive(false);
  popup->infoText = info;
  popup->canvas = view;
  return popup;
}

}  // namespace brisora
