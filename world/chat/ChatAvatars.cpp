#include "world/chat/ChatAvatars.h"

#include "platform/core/App.h"
#include "world/chat/WorldChatAvatars.h"

namespace brisora {

namespace {

// The App's installed answer; the world registry's unless another was installed.
struct ChatAvatarsSlot : platform::Service {
  std::unique_ptr<ChatAvatars> avatars;
};

}  // namespace

ChatAvatars& ChatAvatars::Of(platform::App& app) {
  auto& slot = app.services().GetOrCreate<ChatAvatarsSlot>();
  if (!slot.avatars) slot.avatars = std::make_unique<WorldChatAvatars>();
  return *slot.avatars;
}

void ChatAvatars::Install(platform::App& app, std::unique_ptr<ChatAvatars> avatars) {
  app.services().GetOrCreate<ChatAvatarsSlot>().avatars = std::move(avatars);
}

}  // namespace brisora
