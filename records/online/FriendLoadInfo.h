#pragma once
// One queued presence read: the friend to refresh and who to tell (with the friend, or none when
// the entry had no friend).

#include <functional>
#include <memory>
#include <utility>

#include "records/online/FriendData.h"

namespace brisora {

struct FriendLoadInfo {
  using FriendCallback = std::function<void(const std::shared_ptr<FriendData>&)>;

  FriendLoadInfo(std::shared_ptr<FriendData> target, FriendCallback callback)
      : targetFriendData(std::move(target)), friendCallback(std::move(callback)) {}

  std::shared_ptr<FriendData> targetFriendData;
  FriendCallback friendCallback;
};

}  // namespace brisora
