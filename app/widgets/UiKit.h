#pragma once
// The helpers every scene and canvas builder makes its UI objects with: canvases, rects, labels,
// images, panels, buttons with captions and input fields. Each call creates named objects under
// `parent` (a null parent makes a root) and returns the new component, set up; the kit keeps nothing.
// Labels take no taps unless their look asks; images do, so a panel swallows taps meant for what is
// below it, while a picture lets them through. Buttons and window-coloured images wear the UI
// atlas's sliced pictures (UiSkin), tinted by their colour; a button whose name names an icon
// (UiSkin::IconOf) shows it, centred, or beside its caption (left on a wide button, above on a
// squarish one).

#include <string>

#include "app/widgets/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class UiKit {
 public:
  using GameObject = platform::GameObject;
  using Vector2 = platform::Vector2;
  using Color = platform::Color;

  // Where a rect sits in its parent. `{size, pos}`: `size` at `pos` from the parent's centre.
  struct Box {
    Vector2 size{100, 100};
    Vector2 pos{};
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};

    // The parent's whole rect, less `inset` on each side.
    static Box Fill(Vector2 inset = {});
    // Anchors and pivot on one point of the parent ({0, 1}: the top-left corner).
    static Box Pinned(Vector2 point, Vector2 size, Vector2 pos = {});
    // The parent's full width at its top edge, `height` tall (content that grows downwards).
    static Box TopStrip(float height);
  };

  // How a label's text looks.
  struct TextLook {
    float size = 36;
    Color color = UiPalette::kInk;
    platform::ui::TextAnchor align = platform::ui::TextAnchor::MiddleCenter;
    platform::ui::FontStyle style = platform::ui::FontStyle::Normal;
    bool wrap = true;
    float shrinkTo = 0;  // > 0: a text too long for the box shrinks, down to this size
    bool takesTaps = false;
  };

  // A button's label, named `name`, filling the button less `inset` on each side.
  struct Caption {
    std::string text;
    TextLook look;
    std::string name = "Text";
    Vector2 inset{};
  };

  // A root canvas (or a nested one sorted on its own) with the reference-resolution scaler.
  static GameObject* Canvas(const std::string& name, GameObject* parent, int sortingOrder);
  // An empty object with a rect.
  static GameObject* Rect(const std::string& name, GameObject* parent, const Box& box);
  // Puts `go`'s rect (added if missing) in `box`.
  static platform::ui::RectTransform* Place(GameObject* go, const Box& box);

  static platform::ui::Label* Text(const std::string& name, GameObject* parent, const Box& box, const TextLook& look,
                                   std::string text = {});
  // A label on `go`, which keeps its rect.
  static platform::ui::Label* AddText(GameObject* go, const TextLook& look, std::string text = {});

  // An image that takes taps.
  static platform::ui::Image* Image(const std::string& name, GameObject* parent, const Box& box, Color color);
  // An image that takes no taps.
  static platform::ui::Image* Picture(const std::string& name, GameObject* parent, const Box& box, Color color);
  // An image filling the parent, taking taps.
  static platform::ui::Image* Panel(const std::string& name, GameObject* parent, Color color);
  // An image on `go`, which keeps its rect.
  static platform::ui::Image* Paint(GameObject* go, Color color);

  // A coloured button; the image is its target graphic.
  static platform::ui::Button* Button(const std::string& name, GameObject* parent, const Box& box, Color color);
  static platform::ui::Button* Button(const std::string& name, GameObject* parent, const Box& box, Color color,
                                      const Caption& caption);

  // A tab button in the tab picture, on or off (UiSkin::DressTab switches it later).
  static platform::ui::Button* Tab(const std::string& name, GameObject* parent, const Box& box, bool on,
                                   const Caption& caption);
  // A UI atlas picture in its own colours, taking no taps; null when there is no UI atlas.
  static platform::ui::Image* Icon(const std::string& name, GameObject* parent, const Box& box, const char* sprite);
  // A red dot ("new": the lettered one) on the parent's top-right corner.
  static platform::ui::Image* Badge(GameObject* parent, bool isNew = false);

  // A text field whose text shows in a "Text" label of `look`, inside the field less `inset`. The
  // field has no picture of its own: paint one where it needs a ground.
  static platform::ui::InputField* Input(const std::string& name, GameObject* parent, const Box& box,
                                         const TextLook& look, Vector2 inset = {});

 private:
  static platform::ui::Button* PlainButton(const std::string& name, GameObject* parent, const Box& box, Color color);
  static constexpr float kWideButton = 1.6f;  // width over height from which the icon goes left

  // The caption's box, less the room the icon takes at the button's left (x) or top (y).
  static Box CaptionBox(const Caption& caption, Vector2 iconRoom);
  // The button's icon, if its name has one; returns the room it takes from a caption.
  static Vector2 AddIcon(platform::ui::Button* button, bool besideCaption);
};

}  // namespace brisora
