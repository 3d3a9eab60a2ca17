/*
 * Switches dots on by count and swaps their sprites by page; SetPage relies on the count stored by
 * SetPageCount, so that comes first.
 */
#include "app/widgets/PageDot.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace brisora {

void PageDot::SetPageCount(int count) {
  pageCount = count;
  for (size_t i = 0; i < dotImages.size(); ++i)
    if (auto* dot = dotImages[i].get()) dot->gameObject()->SetActive(static_cast<int>(i) < count);
}

void PageDot::SetPage(int page) {
  // A count above the number of images is cut to that number.
  const int n = std::min(pageCount, static_cast<int>(dotImages.size()));
  for (int i = 0; i < n; ++i)
    if (auto* dot = dotImages[i].get()) dot->set_sprite(i == page ? selectSprite : normalSprite);
}

}  // namespace brisora
