#pragma once
// Base of everything that lives in a scene: a name, an id and a life token for weak handles and
// callback owners.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct ObjectLife {
  bool alive = true;       // false once the object is deleted
  bool destroyed = false;  // Destroy() reached it: it no longer owns callbacks
};

class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);  // copies the name only; identity is new
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  int64_t instance_id() const { return id_; }
  // True from Destroy() until the object is deleted at the end of the frame.
  bool destroy_pending() const { return destroyPending_; }

  const std::shared_ptr<ObjectLife>& life() const { return life_; }

 protected:
  friend class App;
  friend class GameObject;
  bool destroyPending_ = false;

 private:
  std::string name_;
  int64_t id_;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform
