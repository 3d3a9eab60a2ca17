#pragma once
// Who answers the device's back key (Escape): one owner per press. A screen that answers it while
// it is up holds a claim; a press goes to the latest live claim alone, and to a base claim (the
// quit question) only when no screen claims it. A press made while the on-screen keyboard shows
// belongs to the keyboard (the text field cancels) and reaches no claim. A claim lasts as long
// as its owner. A WhileHeld claim is asked again every frame the key stays
// down; the press keeps the claim it went down to. Dispatched in the Input phase, before Update.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
class App;
}

namespace brisora {

class BackKey : public platform::Service {
 public:
  enum class Repeat { Once, WhileHeld };
  using Handler = std::function<void()>;

  explicit BackKey(platform::App& app);
  BackKey(const BackKey&) = delete;
  BackKey& operator=(const BackKey&) = delete;
  ~BackKey() override;

  static BackKey& Of(platform::App& app);

  // On top of every claim made before.
  void Claim(platform::Owner owner, Handler onPress, Repeat repeat = Repeat::Once);
  // Below every claim: answers only presses no screen claims.
  void ClaimBase(platform::Owner owner, Handler onPress);

 private:
  struct Entry {
    uint64_t id;
    platform::Owner owner;
    Handler handler;
    Repeat repeat;
  };
  void Add(Entry entry, bool onTop);
  void Dispatch();
  const Entry* Live(uint64_t id) const;
  uint64_t Top() const;

  platform::App& app_;
  uint64_t hook_ = 0;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 0;
  uint64_t pressId_ = 0;  // the claim the held press went down to
};

}  // namespace brisora
