#pragma once
// Page dots: one image per possible page; the current page's dot shows `selectSprite`.

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class PageDot : public platform::Behaviour<PageDot> {
 public:
  std::vector<platform::Weak<platform::ui::Image>> dotImages;
  std::shared_ptr<platform::render::Sprite> normalSprite;
  std::shared_ptr<platform::render::Sprite> selectSprite;
  int pageCount = 0;

  // Shows the first `count` dots and hides the rest.
  void SetPageCount(int count);
  // Marks `page` among the dots in use.
  void SetPage(int page);
};

}  // namespace brisora
