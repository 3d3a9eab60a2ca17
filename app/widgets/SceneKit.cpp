/*
 * Composes UiKit's basic pieces into the controls that scenes share and hands each result back
 * without keeping it. Most builders add to a canvas the caller already has; PlainStandIn makes its
 * own root canvas first.
 */
#include "app/widgets/SceneKit.h"

#include "app/base/LanguageManager.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

namespace ui = platform::ui;
using K = UiKit;

ui::Button* SceneKit::BigButton(const char* name, const char* captionName, GameObject* parent, const std::string& text,
                                const K::Box& box, Color color) {
  // A long caption, such as a translated one, shrinks from 56 down to 32 to fit the box.
  const K::TextLook look{.size = 56, .color = UiPalette::kCaptionDark, .shrinkTo = 32};
  return K::Button(name, parent, box, color, {.text = text, .look = look, .name = captionName, .inset = {10, 5}});
}

ui::Button* SceneKit::BigButton(const char* name, const char* captionName, GameObject* parent, const std::string& text,
                                platform::Vector2 pos, Color color) {
  return BigButton(name, captionName, parent, text, {{700, 150}, pos}, color);
}

ui::Image* SceneKit::Backdrop(GameObject* canvas, std::string_view sprite, Color flat) {
  auto picture = platform::render::AtlasLibrary::Current().GetSprite("UI", sprite);
  // The panel's colour tints its sprite, so a picture gets white to keep its own colours.
  ui::Image* panel = K::Panel("Background", canvas, picture ? Color::White() : flat);
  if (picture) panel->set_sprite(std::move(picture));
  return panel;
}

ui::Label* SceneKit::Title(GameObject* canvas, std::string_view titleKey) {
  // The centre is at 920 - 80 = 840 and the box is 160 tall, so its top edge lies exactly on
  // kTopControlsTop.
  return K::Text("SceneName", canvas, {{700, 160}, {0, kTopControlsTop - 80}}, {.size = 96},
                 LanguageManager::TranslateLanguage(titleKey));
}

ui::Button* SceneKit::LeaveButton(GameObject* canvas) {
  return BigButton("leaveButton", "txtLeave", canvas, LanguageManager::TranslateLanguage("word_leave"),
                   {{700, 150}, {0, kBottomButtonY}});
}

SceneKit::StandIn SceneKit::PlainStandIn(std::string_view scene, std::string_view titleKey) {
  GameObject* canvas = K::Canvas(std::string(scene) + "Canvas", nullptr, 0);
  // Made before the title so that the title is drawn over it.
  K::Panel("Background", canvas, UiPalette::kBackgroundPlain);
  return {canvas, Title(canvas, titleKey)->gameObject()};
}

}  // namespace brisora
