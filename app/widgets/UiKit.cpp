/*
 * Builds UI objects in layers: Rect creates and places an object, Paint or AddText puts a graphic
 * on it, and the higher helpers add skin, button, icon and caption. Box carries the anchors,
 * pivot, size and position that Place copies to the rect. A button is placed before its icon is
 * chosen, because the icon's size and the caption's remaining room are worked out from the
 * button's rect.
 */
#include "app/widgets/UiKit.h"

#include "app/widgets/UiSkin.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace brisora {

namespace ui = platform::ui;

// With anchors on opposite corners the size is added to the parent's, so an inset of {10, 5}
// becomes {-20, -10}.
UiKit::Box UiKit::Box::Fill(Vector2 inset) {
  return {.size = {0 - 2 * inset.x, 0 - 2 * inset.y}, .anchorMin = {0, 0}, .anchorMax = {1, 1}};
}

// Sharing one point makes pos the offset from it: {1, 1} with a zero pos lays the rect's top-right
// corner on the parent's.
UiKit::Box UiKit::Box::Pinned(Vector2 point, Vector2 size, Vector2 pos) {
  return {.size = size, .pos = pos, .anchorMin = point, .anchorMax = point, .pivot = point};
}

// The pivot is on the top edge, so a later change of height moves only the bottom edge.
UiKit::Box UiKit::Box::TopStrip(float height) {
  return {.size = {0, height}, .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
}

platform::GameObject* UiKit::Canvas(const std::string& name, GameObject* parent, int sortingOrder) {
  return ui::Canvas::Create(name, parent, sortingOrder)->gameObject();
}

platform::GameObject* UiKit::Rect(const std::string& name, GameObject* parent, const Box& box) {
  GameObject* go = GameObject::Create(name, parent);
  Place(go, box);
  return go;
}

// An existing rect is reused, and all five of its layout values are overwritten.
ui::RectTransform* UiKit::Place(GameObject* go, const Box& box) {
  auto* rt = go->GetOrAddComponent<ui::RectTransform>();
  rt->set_anchorMin(box.anchorMin);
  rt->set_anchorMax(box.anchorMax);
  rt->set_pivot(box.pivot);
  rt->set_sizeDelta(box.size);
  rt->set_anchoredPosition(box.pos);
  return rt;
}

ui::Label* UiKit::Text(const std::string& name, GameObject* parent, const Box& box, const TextLook& look,
                       std::string text) {
  return AddText(Rect(name, parent, box), look, std::move(text));
}

ui::Label* UiKit::AddText(GameObject* go, const TextLook& look, std::string text) {
  auto* label = go->AddComponent<ui::Label>();
  label->set_text(std::move(text));
  label->set_fontSize(look.size);
  label->set_color(look.color);
  label->set_alignment(look.align);
  label->set_fontStyle(look.style);
  label->set_enableWordWrapping(look.wrap);
  // The look's own size is the upper limit, so auto-sizing only ever shrinks the text.
  if (look.shrinkTo > 0) {
    label->set_enableAutoSizing(true);
    label->set_fontSizeMin(look.shrinkTo);
    label->set_fontSizeMax(look.size);
  }
  label->set_raycastTarget(look.takesTaps);
  return label;
}

ui::Image* UiKit::Image(const std::string& name, GameObject* parent, const Box& box, Color color) {
  ui::Image* image = Paint(Rect(name, parent, box), color);
  UiSkin::DressPanel(image);
  return image;
}

ui::Image* UiKit::Picture(const std::string& name, GameObject* parent, const Box& box, Color color) {
  ui::Image* image = Paint(Rect(name, parent, box), color);
  // Taps pass through to what lies below, so an icon on a button does not block it.
  image->set_raycastTarget(false);
  return image;
}

ui::Image* UiKit::Panel(const std::string& name, GameObject* parent, Color color) {
  return Image(name, parent, Box::Fill(), color);
}

// Adds no skin and leaves the tap setting alone; callers decide both.
ui::Image* UiKit::Paint(GameObject* go, Color color) {
  auto* image = go->AddComponent<ui::Image>();
  image->set_color(color);
  return image;
}

ui::Button* UiKit::PlainButton(const std::string& name, GameObject* parent, const Box& box, Color color) {
  // The image goes on before the button component, which uses it as its target graphic.
  ui::Image* image = Paint(Rect(name, parent, box), color);
  UiSkin::DressButton(image);
  return image->gameObject()->AddComponent<ui::Button>();
}

ui::Button* UiKit::Button(const std::string& name, GameObject* parent, const Box& box, Color color) {
  ui::Button* button = PlainButton(name, parent, box, color);
  AddIcon(button, false);
  return button;
}

ui::Button* UiKit::Button(const std::string& name, GameObject* parent, const Box& box, Color color,
                          const Caption& caption) {
  ui::Button* button = PlainButton(name, parent, box, color);
  // The icon comes first because the caption's box depends on the room it takes.
  const Vector2 room = AddIcon(button, true);
  Text(caption.name, button->gameObject(), CaptionBox(caption, room), caption.look, caption.text);
  return button;
}

ui::Button* UiKit::Tab(const std::string& name, GameObject* parent, const Box& box, bool on, const Caption& caption) {
  // White leaves the tab picture untinted. No icon is looked up, so the caption gets the whole tab
  // less its inset.
  ui::Image* image = Paint(Rect(name, parent, box), Color::White());
  UiSkin::DressTab(image, on);
  ui::Button* button = image->gameObject()->AddComponent<ui::Button>();
  Text(caption.name, button->gameObject(), Box::Fill(caption.inset), caption.look, caption.text);
  return button;
}

ui::Image* UiKit::Icon(const std::string& name, GameObject* parent, const Box& box, const char* sprite) {
  auto picture = UiSkin::Picture(sprite);
  // Returns before any object is created, so a missing picture leaves no blank image behind;
  // callers must accept null.
  if (!picture) return nullptr;
  ui::Image* image = Picture(name, parent, box, Color::White());
  image->set_sprite(std::move(picture));
  return image;
}

ui::Image* UiKit::Badge(GameObject* parent, bool isNew) {
  const float side = isNew ? 48 : 40;
  // The badge's top-right corner is pushed out by a third of its side: a 48-unit badge sticks out
  // 16 units past the top and right edges.
  return Icon("Badge", parent, Box::Pinned({1, 1}, {side, side}, {side / 3, side / 3}),
              isNew ? "badge_new" : "badge_red");
}

// Shrinks the box by the icon's room and moves it by half of that, so only the edge next to the
// icon moves. A room of {120, 0} makes the caption 120 narrower and shifts it 60 to the right,
// leaving its right edge in place.
UiKit::Box UiKit::CaptionBox(const Caption& caption, Vector2 iconRoom) {
  Box box = Box::Fill(caption.inset);
  box.size = box.size - iconRoom;
  box.pos = {iconRoom.x / 2, -iconRoom.y / 2};
  return box;
}

// Wide buttons hold the icon left of the caption, squarish ones above it.
UiKit::Vector2 UiKit::AddIcon(ui::Button* button, bool besideCaption) {
  // The object's name alone selects the icon, so renaming a button can change or remove it.
  const char* sprite = UiSkin::IconOf(button->gameObject()->name());
  if (!sprite) return {};
  GameObject* go = button->gameObject();
  const platform::Rect r = go->GetComponent<ui::RectTransform>()->rect();
  // With no caption to share the space, the icon takes 0.7 of the shorter side, in the centre.
  if (!besideCaption) {
    const float side = std::round(std::min(r.width, r.height) * 0.7f);
    Icon("Icon", go, {{side, side}}, sprite);
    return {};
  }
  // A 700 x 150 button is wide, since 700 is at least 1.6 * 150 = 240: its icon is 90 units with a
  // margin of 30, taking 120 from the caption.
  if (r.width >= kWideButton * r.height) {
    const float side = std::round(r.height * 0.6f), margin = std::round(r.height * 0.2f);
    // When no icon could be made, zero room is returned and the caption keeps the full box.
    if (!Icon("Icon", go, Box::Pinned({0, 0.5f}, {side, side}, {margin, 0}), sprite)) return {};
    return {side + margin, 0};
  }
  // A 200 x 200 button gets a 90-unit icon 16 below its top edge, taking 106 from the caption's
  // height.
  const float side = std::round(r.height * 0.45f), margin = std::round(r.height * 0.08f);
  if (!Icon("Icon", go, Box::Pinned({0.5f, 1}, {side, side}, {0, -margin}), sprite)) return {};
  return {0, side + margin};
}

ui::InputField* UiKit::Input(const std::string& name, GameObject* parent, const Box& box, const TextLook& look,
                             Vector2 inset) {
  GameObject* go = Rect(name, parent, box);
  auto* field = go->AddComponent<ui::InputField>();
  // The field's whole box takes taps (its text does not), under whatever look its users paint.
  Paint(Rect("TapArea", go, Box::Fill()), Color{1, 1, 1, 0});
  // Created after the tap area so that the text is drawn over it, and assigned because the field
  // shows its text through this label.
  field->set_textComponent(Text("Text", go, Box::Fill(inset), look));
  return field;
}

}  // namespace brisora
