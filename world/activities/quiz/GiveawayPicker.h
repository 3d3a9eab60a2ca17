#pragma once
// How the quiz setting screens reach the world's item picker, which lives above them: Open shows
// the picker and answers a successful pick with the chosen entry (none when done without a choice);
// the answer runs only while `owner` lives. The world scene installs `open`; not installed, nothing
// opens. Per App, main loop only.

#include <functional>
#include <optional>

#include "avatar/items/ItemInventory.h"
#include "platform/core/App.h"
#include "platform/core/Owner.h"

namespace brisora {

class GiveawayPicker : public platform::Service {
 public:
  using Picked = std::function<void(const std::optional<ItemInventory::InventoryInfo>&)>;

  std::function<void(Picked picked)> open;

  static GiveawayPicker& Of(platform::App& app) { return app.services().GetOrCreate<GiveawayPicker>(); }
  void Open(platform::Owner owner, Picked picked) {
    if (open) open(platform::Owned(std::move(owner), std::move(picked)));
  }
};

}  // namespace brisora
