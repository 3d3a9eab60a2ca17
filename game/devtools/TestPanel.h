#pragma once
// A cell of the list test: a caption label.

#ifdef BRISORA_DEVELOPER

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListCellView.h"

namespace brisora {

class TestPanel : public platform::Behaviour<TestPanel, platform::ui::ListCellView> {
 public:
  platform::Weak<platform::ui::Label> _text;

  void InitTestPanel(const std::string& i);
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora

#endif
