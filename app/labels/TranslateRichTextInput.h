#pragma once
// Gives a rich-text input field the CJK font when it starts; later language changes do not touch it.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"

namespace brisora {

class TranslateRichTextInput : public platform::Behaviour<TranslateRichTextInput> {
 public:
  // When not set, the first input field on this object or below it.
  platform::Weak<platform::ui::InputField> inputField;

  void Awake() override;
  void Start() override;
  void RemapReferences(const platform::CloneMap& map) override { inputField = map.Map(inputField.get()); }
};

}  // namespace brisora
