/*
 * Holds a non-owning pointer to the published player in a service of the current App. Without an
 * App, reading gives null and the other calls do nothing.
 */
#include "records/online/PlayerRecord.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Published : platform::Service {
  const PlayerRecord* player = nullptr;
};
Published* Find() {
  platform::App* app = platform::App::CurrentOrNull();
  return app ? &app->services().GetOrCreate<Published>() : nullptr;
}
}  // namespace

const PlayerRecord* PlayerRecord::Current() {
  const Published* p = Find();
  return p ? p->player : nullptr;
}

void PlayerRecord::Publish(const PlayerRecord* player) {
  if (Published* p = Find()) p->player = player;
}

// If B was published after A, a late Withdraw(A) leaves B in place.
void PlayerRecord::Withdraw(const PlayerRecord* player) {
  if (Published* p = Find(); p && p->player == player) p->player = nullptr;
}

}  // namespace brisora
