#pragma once
// The shop's mascot: a greeting when shown, then a random line of its own at each tap.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class SpecialOfferCat : public platform::Behaviour<SpecialOfferCat> {
 public:
  SpecialOfferCat() = default;
  SpecialOfferCat(const SpecialOfferCat& o) : Behaviour(o), catText(o.catText), texts(o.texts) {}

  platform::Weak<platform::ui::Label> catText;  // scene
  std::vector<std::string> texts;              // scene: text keys of the lines

  void PreviewChat();
  void OnEnable() override;
  void RemapReferences(const platform::CloneMap& map) override { catText = map.Map(catText.get()); }
};

}  // namespace brisora
