#pragma once
// An expression (0: none, shown transparent); a tap gives the selected avatar image a copy of its
// record with that expression.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brisora {

class ExpressionButton : public platform::Behaviour<ExpressionButton> {
 public:
  ExpressionButton() = default;
  ExpressionButton(const ExpressionButton&) = delete;

  platform::Weak<platform::ui::Image> emogeImage;  // scene
  platform::Weak<platform::ui::Button> button;     // scene
  int expressionIndex = 0;

  void SetExpression(int index);
  void OnClick();
  void Awake() override;

 private:
  platform::Subscription tap_;
};

}  // namespace brisora
