/*
 * Maps ids to views it does not own, one view per id, and picks ids from an actor's range. A view
 * has to be removed before it dies, or Find would return a dangling pointer. In the other
 * direction, the destructor clears client_ in the views still registered.
 */
#include "platform/rooms/ViewRegistry.h"

#include "platform/core/Log.h"
#include "platform/rooms/NetworkView.h"

namespace platform::rooms {

ViewRegistry::~ViewRegistry() {
  for (auto& [id, view] : views_) view->client_ = nullptr;
}

bool ViewRegistry::Add(NetworkView& view) {
  auto [it, added] = views_.emplace(view.viewId(), &view);
  // Adding the same view again is fine; the first holder of an id keeps it.
  if (!added && it->second != &view) {
    Log::Error("network view id " + std::to_string(view.viewId()) + " is used twice");
    return false;
  }
  return true;
}

void ViewRegistry::Remove(const NetworkView& view) {
  auto it = views_.find(view.viewId());
  // A view refused by Add shares its id with the holder and must not unregister it.
  if (it != views_.end() && it->second == &view) views_.erase(it);
}

NetworkView* ViewRegistry::Find(int viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second;
}

void ViewRegistry::RegisterPrefab(std::string name, PrefabBuilder builder) {
  prefabs_[std::move(name)] = std::move(builder);
}

const ViewRegistry::PrefabBuilder* ViewRegistry::FindPrefab(std::string_view name) const {
  auto it = prefabs_.find(std::string(name));
  return it == prefabs_.end() ? nullptr : &it->second;
}

int ViewRegistry::NextViewId(int actor) {
  for (int tries = 1; tries < kViewIdsPerActor; ++tries) {
    // Cycles from 1 to kViewIdsPerActor - 1 and never gives 0, which ServerRoom::Instantiate
    // refuses.
    lastSubId_ = lastSubId_ % (kViewIdsPerActor - 1) + 1;
    const int id = actor * kViewIdsPerActor + lastSubId_;
    if (!Find(id)) return id;
  }
  return 0;
}

std::vector<NetworkView*> ViewRegistry::CreatedBy(int actor) const {
  std::vector<NetworkView*> out;
  for (const auto& [id, view] : views_)
    if (view->networkCreated() && (actor == 0 || view->ownerActor() == actor)) out.push_back(view);
  return out;
}

}  // namespace platform::rooms
