/*
 * Creates popup parts as child objects of the parent passed in, each helper building on the
 * simpler ones: Rect makes the sized object, Text and MakeButton add components to it, and Window
 * combines a backdrop, a white box and two labels. Nothing here shows, hides or connects a popup;
 * the caller does that with the pointers it gets back.
 */
#include "app/popup/PopUpWidgets.h"

#include "platform/ui/RectTransform.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

GameObject* PopUpWidgets::Rect(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return go;
}

ui::Image* PopUpWidgets::Backdrop(GameObject* parent) {
  auto* img = GameObject::Create("Backdrop", parent)->AddComponent<ui::Image>();
  img->rectTransform()->Stretch();
  img->set_color(Color(0, 0, 0, 0.55f));
  return img;
}

ui::Label* PopUpWidgets::Text(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, float fontSize,
                              Color color) {
  auto* label = Rect(name, parent, size, pos)->AddComponent<ui::Label>();
  label->set_fontSize(fontSize);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_enableWordWrapping(true);
  label->set_color(color);
  label->set_raycastTarget(false);
  return label;
}

ui::Button* PopUpWidgets::MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Color color,
                                     const std::string& text) {
  GameObject* go = Rect(name, parent, {300, 130}, pos);
  go->AddComponent<ui::Image>()->set_color(color);
  auto* button = go->AddComponent<ui::Button>();
  // The label takes no taps, so a tap on the caption is left to the button beneath it.
  auto* label = Text("Text", go, {300, 130}, {0, 0}, 52, Color(1, 1, 1));
  label->rectTransform()->Stretch();
  // Text switched wrapping on, so it is switched off again here: a long caption then shrinks on
  // one line, from 52 down to 24, instead of breaking.
  label->set_enableWordWrapping(false);
  label->set_enableAutoSizing(true);
  label->set_fontSizeMin(24);
  label->set_fontSizeMax(52);
  label->set_text(text);
  return button;
}

// `title` and `contents` are outputs that refer to the new labels without owning them. The
// returned object is the outer one, so hiding it hides the backdrop along with the window.
GameObject* PopUpWidgets::Window(const std::string& name, GameObject* root, platform::Weak<ui::Label>& title,
                                 platform::Weak<ui::Label>& contents) {
  GameObject* go = GameObject::Create(name, root);
  go->AddComponent<ui::RectTransform>()->Stretch();
  // Created before the window so that the dimming lies behind it.
  Backdrop(go);
  GameObject* window = Rect("Window", go, {900, 720}, {0, 0});
  window->AddComponent<ui::Image>()->set_color(Color(1, 1, 1));
  title = Text("txtTitle", window, {820, 120}, {0, 250}, 60, Color(0.12f, 0.14f, 0.3f));
  contents = Text("txtContents", window, {820, 300}, {0, 20}, 46, Color(0.25f, 0.25f, 0.3f));
  return go;
}

}  // namespace brisora
