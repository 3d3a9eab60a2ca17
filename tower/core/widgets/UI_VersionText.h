#pragma once
// "Ver. " and the application's version, written when its scene starts.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class UI_VersionText : public platform::Behaviour<UI_VersionText> {
 public:
  platform::Weak<platform::ui::Label> verText;

  void Start() override;
};

}  // namespace brisora
