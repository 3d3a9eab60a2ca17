/*
 * Runs the handler of one claim for a press of Escape. Claims lie in `entries_` from bottom to
 * top; the frame hook picks the topmost live one when the key goes down and keeps its id until the
 * key is released.
 */
#include "app/popup/BackKey.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/input/Input.h"

namespace brisora {

using platform::input::Input;
using platform::input::Key;

BackKey::BackKey(platform::App& app) : app_(app) {
  Input::Of(app_);  // its hook applies the frame's keys before this one reads them
  hook_ = app_.AddFrameHook(platform::FramePhase::Input, [this] { Dispatch(); });
}

BackKey::~BackKey() {
  if (hook_) app_.RemoveFrameHook(hook_);
}

BackKey& BackKey::Of(platform::App& app) {
  return app.services().GetOrCreate<BackKey>([&] { return std::make_unique<BackKey>(app); });
}

void BackKey::Claim(platform::Owner owner, Handler onPress, Repeat repeat) {
  // Ids start at 1, so 0 can mean that no claim has the press.
  Add({++nextId_, std::move(owner), std::move(onPress), repeat}, true);
}

void BackKey::ClaimBase(platform::Owner owner, Handler onPress) {
  // A base claim goes to the very bottom, below earlier base claims too.
  Add({++nextId_, std::move(owner), std::move(onPress), Repeat::Once}, false);
}

void BackKey::Add(Entry entry, bool onTop) {
  std::erase_if(entries_, [](const Entry& e) { return !e.owner.alive(); });  // gone screens
  entries_.insert(onTop ? entries_.end() : entries_.begin(), std::move(entry));
}

const BackKey::Entry* BackKey::Live(uint64_t id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return e.owner.alive() ? &e : nullptr;
  return nullptr;
}

uint64_t BackKey::Top() const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->owner.alive()) return it->id;
  return 0;
}

void BackKey::Dispatch() {
  const Input& in = Input::Of(app_);
  const bool down = in.GetKeyDown(Key::Escape);
  if (down) pressId_ = in.textInputActive() ? 0 : Top();
  else if (!in.GetKey(Key::Escape)) pressId_ = 0;
  // Looked up by id on each frame: if the owner goes while the key is held, the rest of the press
  // reaches nobody.
  const Entry* owner = Live(pressId_);
  if (!owner || (!down && owner->repeat != Repeat::WhileHeld)) return;
  const Handler run = owner->handler;  // the handler may add claims
  run();
}

}  // namespace brisora
