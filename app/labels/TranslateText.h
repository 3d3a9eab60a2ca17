#pragma once
// Puts the text of a key in the player's language into a plain label when it starts, and again
// on each language change when asked to. An empty key is looked up like any other.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class TranslateText : public platform::Behaviour<TranslateText> {
 public:
  TranslateText() = default;
  TranslateText(const TranslateText& o);

  bool isUpdateChangeLanguage = false;
  platform::Weak<platform::ui::Label> text;
  std::string key;

  void UpdateText() { Translate(); }
  void ChangeLanguegeCallback() { Translate(); }
  void Translate();

  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Subscription subscription_;
};

}  // namespace brisora
