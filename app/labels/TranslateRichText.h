#pragma once
// Puts the text of a key in the player's language, the CJK font and a named material into a
// rich-text label when it starts, and again on each language change when asked to.

#include <string>

#include "app/labels/FontType.h"
#include "app/labels/TextMaterialType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class TranslateRichText : public platform::Behaviour<TranslateRichText> {
 public:
  TranslateRichText() = default;
  TranslateRichText(const TranslateRichText& o);

  FontType fontType = FontType::SYSTEM_LANGUAGE;
  bool isUpdateChangeLanguage = false;
  bool diffrentMaterial = false;
  bool isChangeMaterial = true;
  TextMaterialType mateiralType = TextMaterialType::Normal;
  TextMaterialType mateiralTypeKr = TextMaterialType::Normal;
  // When not set, the first label on this object or below it.
  platform::Weak<platform::ui::Label> textLabel;
  // Empty: the label keeps its own text.
  std::string key;

  void UpdateText();
  void ChangeLanguegeCallback() { UpdateText(); }
  void Translate();

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Subscription subscription_;
};

}  // namespace brisora
