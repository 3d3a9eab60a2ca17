/*
 * Builds the two tracking popups from shared helpers for the text, the buttons and the dimmed
 * panel, and returns each popup's component to the caller. Both start hidden, but in different
 * ways: the reward popup switches off its own root, the tracking popup only its child canvas.
 */
#include "app/tracking/AttPopupCanvas.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/tracking/RewardAttPopup.h"
#include "app/tracking/TrackingAttPopup.h"
#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {

using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;
namespace ui = platform::ui;

constexpr int kPopupSortingOrder = 850;

ui::Label* InfoText(GameObject* panel, Vector2 pos) {
  ui::Label* info = K::Text("infoText", panel, {{760, 420}, pos}, {.size = 46, .color = P::kInkPrompt},
                            LanguageManager::TranslateLanguage("popup_att_contents"));
  // Lets markup inside the translated text act as formatting.
  info->set_richText(true);
  return info;
}

ui::Button* TextButton(const char* name, GameObject* parent, Vector2 pos, const char* key, platform::Color color) {
  const K::TextLook look{.size = 48, .color = P::kInkPrompt};
  return K::Button(name, parent, {{340, 130}, pos}, color,
                   {.text = LanguageManager::TranslateLanguage(key), .look = look});
}

// The dimmed screen with a white panel of `height` in the middle.
GameObject* DimmedPanel(GameObject* view, float height) {
  // The dim is created before the panel, which makes the panel the later sibling, drawn over it.
  K::Panel("Dim", view, P::kDimStrong);
  return K::Image("Panel", view, {{860, height}}, P::kWindow)->gameObject();
}

}  // namespace

RewardAttPopup* BuildRewardAttPopup(GameObject* parent) {
  GameObject* root = K::Canvas("RewardAttPopup", parent, kPopupSortingOrder);
  auto* popup = root->AddComponent<RewardAttPopup>();
  GameObject* panel = DimmedPanel(root, 700);
  InfoText(panel, {0, 90});
  // The handlers hold a raw pointer to the popup. The buttons sit below the root that carries it,
  // so both belong to one object tree.
  TextButton("btnToSetting", panel, {-190, -240}, "word_go_setting", P::kButtonGo)
      ->onClick.Add(popup, [popup] { popup->OnToSetting(); });
  TextButton("btnClose", panel, {190, -240}, "word_close", P::kButtonQuiet)->onClick.Add(popup, [popup] { popup->OnClose(); });
  root->SetActive(false);
  return popup;
}

TrackingAttPopup* BuildTrackingAttPopup(GameObject* parent) {
  GameObject* root = GameObject::Create("TrackingAttPopup", parent);
  auto* popup = root->AddComponent<TrackingAttPopup>();
  // The canvas is a child of the object with the component, so it can be switched off while the
  // component's own object stays active.
  GameObject* view = K::Canvas("canvas", root, kPopupSortingOrder);
  ui::Label* info = InfoText(DimmedPanel(view, 520), {0, 0});
  view->SetActive(false);
  popup->infoText = info;
  popup->canvas = view;
  return popup;
}

}  // namespace brisora
