#pragma once
// Shows the application version followed by "v".

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class VersionText : public platform::Behaviour<VersionText> {
 public:
  platform::Weak<platform::ui::Label> verText;  // set in the scene
  void Start() override;
};

}  // namespace brisora
