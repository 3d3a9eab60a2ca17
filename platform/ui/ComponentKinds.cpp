/*
 * Answers which UI roles a component has as a bit mask, using dynamic_cast only when its type is
 * not in the table. Of looks up the runtime type in a small hash table and stores the answer on a
 * miss. Entries are never removed, which is sound because a type's roles cannot change.
 */
#include "platform/ui/ComponentKinds.h"

#include <cstddef>
#include <typeinfo>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// One class may set several bits. All eight bits of the uint8_t are in use, so another role needs
// a wider type.
uint8_t Work(const Component* p) {
  return (dynamic_cast<const Canvas*>(p) ? ComponentKinds::kCanvas : 0) |
         (dynamic_cast<const CanvasGroup*>(p) ? ComponentKinds::kCanvasGroup : 0) |
         (dynamic_cast<const Mask*>(p) ? ComponentKinds::kMask : 0) |
         (dynamic_cast<const RectMask2D*>(p) ? ComponentKinds::kRectMask2D : 0) |
         (dynamic_cast<const Graphic*>(p) ? ComponentKinds::kGraphic : 0) |
         (dynamic_cast<const ContentSizeFitter*>(p) ? ComponentKinds::kContentSizeFitter : 0) |
         (dynamic_cast<const LayoutGroup*>(p) ? ComponentKinds::kLayoutGroup : 0) |
         (dynamic_cast<const RectTransform*>(p) ? ComponentKinds::kRectTransform : 0);
}

// Open addressing on the address of the type's type_info: one object per type, so equal
// addresses mean equal types (a type seen under two addresses is only worked out twice).
struct KindTable {
  static constexpr size_t kSize = 512;
  const std::type_info* types[kSize] = {};
  uint8_t kinds[kSize] = {};
};

}  // namespace

uint8_t ComponentKinds::Of(const Component& c) {
  // One table per thread, so no locking is needed.
  thread_local KindTable table;
  const std::type_info* type = &typeid(c);
  // Shifting the 64-bit product right by 55 leaves 9 bits, 0 to 511, which matches kSize; the two
  // must change together.
  size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 55;
  for (size_t probe = 0; probe < KindTable::kSize; ++probe, i = (i + 1) % KindTable::kSize) {
    if (table.types[i] == type) return table.kinds[i];
    if (!table.types[i]) {
      table.types[i] = type;
      return table.kinds[i] = Work(&c);
    }
  }
  // Reached when the table is full of other types: the answer is still right but is not stored.
  return Work(&c);
}

}  // namespace platform::ui
