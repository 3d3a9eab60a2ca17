#pragma once
// The expression list: "no expression" and one button per expression picture (n + 1 buttons).

#include <vector>

#include "studio/lists/ExpressionButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class ExpressionButtonList : public platform::Behaviour<ExpressionButtonList> {
 public:
  ExpressionButtonList() = default;
  ExpressionButtonList(const ExpressionButtonList&) = delete;

  std::vector<platform::Weak<ExpressionButton>> expresstionButtonPool;  // scene
  platform::Weak<platform::ui::ScrollRect> scrollRect;                  // scene

  platform::ui::ScrollRect* ScrollRect() const { return scrollRect.get(); }
  void Init();
};

}  // namespace brisora
