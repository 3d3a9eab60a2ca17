/*
 * Searches several database instances for one tower record and reports a single result. The
 * requests run side by side and share one Search object, which counts the replies still due and
 * remembers whether the caller has been told.
 */
#include "tower/building/other/OtherTowerSource.h"

#include "online/player/User.h"
#include "online/stores/DbInstances.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/KeyPath.h"
#include "platform/core/Owner.h"

namespace brisora {

std::string OtherTowerSource::Path(const std::string& uid) {
  // The uid becomes one segment of the path, so text that is not a single key could address a
  // different node.
  if (!platform::cloud::KeyPath::IsValidKey(uid)) return {};
  return "towers/" + uid + "/building";
}

std::unique_ptr<BackendOtherTowerSource> BackendOtherTowerSource::ForSignedInPlayer() {
  if (!platform::cloud::Cloud::Current()) return nullptr;
  std::vector<platform::cloud::DatabaseReference> roots;
  for (const std::string& address : DbInstances::UserServers(User::Instance() && User::Instance()->isTestMode))
    roots.push_back(DbInstances::RootOf(address));
  return std::make_unique<BackendOtherTowerSource>(std::move(roots));
}

void BackendOtherTowerSource::Read(const std::string& uid, ReadDone done) {
  const std::string path = Path(uid);
  if (path.empty() || roots_.empty()) {
    done({.answered = path.empty()});  // a bad uid: answered, no record; no instance: no answer
    return;
  }
  struct Search {
    ReadDone done;
    size_t waiting = 0;
    bool answered = false, finished = false;
  };
  // The count is complete before the first request leaves, so an early reply cannot bring it to 0
  // while other instances are still unasked.
  auto search = std::make_shared<Search>(Search{std::move(done), roots_.size()});
  for (const auto& root : roots_) {
    root.Child(path).GetValueAsync().ContinueWith(platform::Owner(life_), [search](const auto& t) {
      --search->waiting;
      if (search->finished) return;
      const bool ok = !t.IsFaulted() && !t.IsCancelled();
      // One good reply is enough to count as answered: if one of three instances fails and two
      // reply without a record, the result is answered but not existing. Only when all three fail
      // does it stay unanswered.
      search->answered = search->answered || ok;
      if (ok && t.Result().Exists()) {
        search->finished = true;
        search->done({.answered = true, .exists = true, .rawJson = t.Result().GetRawJsonValue()});
      } else if (search->waiting == 0) {
        search->finished = true;
        search->done({.answered = search->answered});
      }
    });
  }
}

}  // namespace brisora
