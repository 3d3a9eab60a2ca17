/*
 * Plain value holders: a tween reads and writes through the accessors, while a test compares the
 * public fields directly.
 */
#pragma once
// Small stand-ins for UI classes with the accessors the typed tweens use.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace fakes {

// A component, so a GameObject owns it. The other types here are plain structs that a test owns
// and must keep alive while a tween writes to them.
struct Graphic : platform::Behaviour<Graphic> {
  platform::Color c{1, 1, 1, 1};
  float fill = 1;
  platform::Color color() const { return c; }
  void set_color(platform::Color v) { c = v; }
  float fillAmount() const { return fill; }
  void set_fillAmount(float f) { fill = f; }
};

struct Rect {
  platform::Vector2 size, pos;
  platform::Vector2 sizeDelta() const { return size; }
  void set_sizeDelta(platform::Vector2 v) { size = v; }
  platform::Vector2 anchoredPosition() const { return pos; }
  void set_anchoredPosition(platform::Vector2 v) { pos = v; }
};

struct Group {
  float a = 1;
  float alpha() const { return a; }
  void set_alpha(float v) { a = v; }
};

struct Camera {
  float size = 5;
  float orthographicSize() const { return size; }
  void set_orthographicSize(float s) { size = s; }
};

}  // namespace fakes
