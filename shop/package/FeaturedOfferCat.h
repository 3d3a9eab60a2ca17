#pragma once
// The shop's mascot beside a package's try-on: a greeting when shown, then, from 0.1 s later, a
// random line of its own at each outfit tried on.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class GachaShopItemPreview;

class FeaturedOfferCat : public platform::Behaviour<FeaturedOfferCat> {
 public:
  static constexpr float kListenDelay = 0.1f;

  FeaturedOfferCat() = default;
  FeaturedOfferCat(const FeaturedOfferCat& o) : Behaviour(o), catText(o.catText), texts(o.texts), character(o.character) {}

  platform::Weak<platform::ui::Label> catText;      // scene
  std::vector<std::string> texts;                  // scene: text keys of the lines
  platform::Weak<GachaShopItemPreview> character;  // scene: the try-on whose outfit changes
  bool isAddListener = false;

  void AddListener();
  void PreviewChat();

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Subscription changed_;
};

}  // namespace brisora
