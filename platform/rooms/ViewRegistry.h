#pragma once
// A client's network views by id, the prefabs it can create by name, and the view ids it hands
// to the objects it creates.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::rooms {

class NetworkView;

class ViewRegistry {
 public:
  using PrefabBuilder = std::function<GameObject*()>;

  ViewRegistry() = default;
  ViewRegistry(const ViewRegistry&) = delete;
  ViewRegistry& operator=(const ViewRegistry&) = delete;
  ~ViewRegistry();

  // False when another view holds the id.
  bool Add(NetworkView& view);
  void Remove(const NetworkView& view);
  NetworkView* Find(int viewId) const;

  void RegisterPrefab(std::string name, PrefabBuilder builder);
  const PrefabBuilder* FindPrefab(std::string_view name) const;

  // The next free view id of `actor`'s range; 0 when the range is used up.
  int NextViewId(int actor);
  // Network-created views of `actor` (all of them for 0).
  std::vector<NetworkView*> CreatedBy(int actor) const;

 private:
  std::unordered_map<int, NetworkView*> views_;
  std::unordered_map<std::string, PrefabBuilder> prefabs_;
  int lastSubId_ = 0;
};

}  // namespace platform::rooms
