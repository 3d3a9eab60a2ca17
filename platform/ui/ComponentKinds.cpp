#include "platform/ui/ComponentKinds.h"

#include <typeindex>
#include <unordered_map>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"

namespace platform::ui {

uint8_t ComponentKinds::Of(const Component& c) {
  thread_local std::unordered_map<std::type_index, uint8_t> kinds;
  auto [it, added] = kinds.try_emplace(std::type_index(typeid(c)), 0);
  if (added) {
    const Component* p = &c;
    it->second = (dynamic_cast<const Canvas*>(p) ? kCanvas : 0) | (dynamic_cast<const CanvasGroup*>(p) ? kCanvasGroup : 0) |
                 (dynamic_cast<const Mask*>(p) ? kMask : 0) | (dynamic_cast<const RectMask2D*>(p) ? kRectMask2D : 0) |
                 (dynamic_cast<const Graphic*>(p) ? kGraphic : 0) |
                 (dynamic_cast<const ContentSizeFitter*>(p) ? kContentSizeFitter : 0) |
                 (dynamic_cast<const LayoutGroup*>(p) ? kLayoutGroup : 0);
  }
  return it->second;
}

}  // namespace platform::ui
