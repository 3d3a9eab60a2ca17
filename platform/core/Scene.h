/*
 * Keeps a scene's identity and owns its root objects, while App, GameObject and SceneManager work
 * on the private state as friends.
 */
#pragma once
// A loaded scene: its name and its root objects.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  Scene(const Scene&) = delete;
  // Defined in the .cpp because destroying the unique_ptrs needs the full GameObject type.
  ~Scene();

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class App;
  friend class GameObject;
  friend class SceneManager;

  std::string name_;
  int handle_;
  // SceneManager sets this only after the scene's builder has returned.
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
