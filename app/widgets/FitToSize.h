#pragma once
// Shared step of the native-size images: native size first, then scale the longer side to `target`.

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

inline void FitGraphicToSize(platform::ui::Graphic* g, float target) {
  if (!g) return;
  g->SetNativeSize();
  platform::ui::RectTransform* rt = g->rectTransform();
  const platform::Vector2 s = rt->sizeDelta();
  const float longer = s.x > s.y ? s.x : s.y;
  if (longer <= 0 || target <= 0) return;  // nothing to fit: keep the native size
  const float f = longer / target;
  rt->set_sizeDelta(platform::Vector2(s.x / f, s.y / f));
}

}  // namespace brisora
