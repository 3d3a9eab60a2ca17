#pragma once
// Shared set-up of the physics tests: an App with its world, colliders made in one line, and a
// receiver that writes what it hears into a log.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Harness.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/TriggerReceiver2D.h"

namespace physics_test {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using platform::physics::Collider2D;

// Logs "<object> enter <other object>" and "<object> exit <other object>".
struct Recorder : platform::Behaviour<Recorder>, platform::physics::TriggerReceiver2D {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override { Write("enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }
  void Write(const char* what, Collider2D& other) {
    log->push_back(gameObject()->name() + " " + what + " " + other.gameObject()->name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // before the App: receivers still hear exits while it closes
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  platform::physics::Physics2D& world = platform::physics::Physics2D::Of(app);

  GameObject* Box(const std::string& name, Vector3 at, Vector2 size, bool trigger = false, int layer = 0,
                  GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().set_localPosition(at);
    go->set_layer(layer);
    auto* box = go->AddComponent<platform::physics::BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return go;
  }
  GameObject* Circle(const std::string& name, Vector3 at, float radius, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().set_localPosition(at);
    auto* circle = go->AddComponent<platform::physics::CircleCollider2D>();
    circle->set_radius(radius);
    circle->set_isTrigger(trigger);
    return go;
  }
  Recorder* Listen(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) const {
    std::vector<std::string> out;
    for (Collider2D* c : colliders) out.push_back(c->gameObject()->name());
    return out;
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

}  // namespace physics_test
