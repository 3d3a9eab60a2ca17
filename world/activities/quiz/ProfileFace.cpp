/*
 * Shows a player's face from the portrait cache, waiting for it when it is still being rendered.
 * Show remembers the player in uId_, drops the earlier wait, sets visibility and tries Fill. If
 * there is no sprite yet, it subscribes to OnRenderDone and runs Fill again on each signal until
 * one succeeds.
 */
#include "world/activities/quiz/ProfileFace.h"

#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/chat/ChatAvatars.h"
#include "world/portrait/DisplayCharacterManager.h"

namespace brisora {

namespace {
// Fully transparent, so an image without a sprite shows nothing instead of a white box.
const platform::Color kNoPicture{1, 1, 1, 0};
}  // namespace

ProfileFace* ProfileFace::Build(const std::string& name, platform::GameObject* parent, platform::Vector2 size,
                                platform::Vector2 pos, platform::Vector2 pin) {
  platform::ui::Image* image = UiKit::Picture(name, parent, UiKit::Box::Pinned(pin, size, pos), kNoPicture);
  auto* face = image->gameObject()->AddComponent<ProfileFace>();
  face->picture = image;
  return face;
}

bool ProfileFace::Show(const std::string& uId) {
  uId_ = uId;
  wait_.Reset();
  DisplayCharacterManager* portraits = DisplayCharacterManager::Instance();
  // A queued portrait is enough to count as known: the object stays on with an invisible picture
  // until its sprite arrives.
  const bool known = portraits && (portraits->GetUserDisplayProfile(uId) || portraits->IsQueued(uId));
  gameObject()->SetActive(known);
  if (!known || Fill()) return known;
  wait_ = portraits->OnRenderDone.Subscribe(this, [this] {
    // A signal may come while this player's sprite is still absent, so the wait ends only when
    // Fill succeeds.
    if (Fill()) wait_.Reset();
  });
  return true;
}

std::string ProfileFace::NameOf(const std::string& uId) {
  DisplayCharacterManager* portraits = DisplayCharacterManager::Instance();
  const UserDisplayProfile* entry = portraits ? portraits->GetUserDisplayProfile(uId) : nullptr;
  if (entry && !entry->name.empty()) return entry->name;
  return ChatAvatars::Of(platform::App::Current()).Name(uId);
}

// The rendered face of the shown player, else an empty picture; true once filled.
bool ProfileFace::Fill() {
  DisplayCharacterManager* portraits = DisplayCharacterManager::Instance();
  const UserDisplayProfile* entry = portraits ? portraits->GetUserDisplayProfile(uId_) : nullptr;
  platform::ui::Image* image = picture.get();
  // Reported as filled because there is nothing left to paint; this ends a running wait and keeps
  // Show from starting one.
  if (!image) return true;
  const bool rendered = entry && entry->faceSprite;
  image->set_sprite(rendered ? entry->faceSprite : nullptr);
  image->set_color(rendered ? platform::Color::White() : kNoPicture);
  return rendered;
}

}  // namespace brisora
