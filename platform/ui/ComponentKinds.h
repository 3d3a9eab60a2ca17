#pragma once
// Which UI roles a component plays (canvas, group, mask, graphic, layout, rect), worked out once
// per component type: the canvas walk asks this of every component every frame, and a failed
// dynamic_cast costs a string comparison of type names each time. The answer is found again by
// the address of the type's type_info, without hashing its name.

#include <cstdint>

#include "platform/core/GameObject.h"

namespace platform::ui {

class ComponentKinds {
 public:
  enum : uint8_t {
    kCanvas = 1,
    kCanvasGroup = 2,
    kMask = 4,
    kRectMask2D = 8,
    kGraphic = 16,
    kContentSizeFitter = 32,
    kLayoutGroup = 64,
    kRectTransform = 128,
  };
  static uint8_t Of(const Component& c);
  // GetComponent<T>() for a T that plays `kind`, without a dynamic_cast per component.
  template <class T>
  static T* Find(const GameObject& go, uint8_t kind) {
    for (const auto& c : go.components())
      if ((Of(*c) & kind) && !c->destroy_pending()) return static_cast<T*>(c.get());
    return nullptr;
  }
};

}  // namespace platform::ui
