#pragma once
// The emoticon list: "no emoticon" (610000) and one button per emoticon (610000 + i, i up to n).

#include <vector>

#include "studio/lists/EmoticonButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class EmoticonButtonList : public platform::Behaviour<EmoticonButtonList> {
 public:
  EmoticonButtonList() = default;
  EmoticonButtonList(const EmoticonButtonList&) = delete;

  std::vector<platform::Weak<EmoticonButton>> emotionButtonPool;  // scene
  platform::Weak<platform::ui::ScrollRect> scrollRect;            // scene

  platform::ui::ScrollRect* ScrollRect() const { return scrollRect.get(); }
  void Init();
};

}  // namespace brisora
