/*
 * Gives each object, copies included, a fresh id and life token, and marks the token dead on
 * destruction for holders that outlive the object.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int64_t> g_nextId{1};
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), id_(g_nextId.fetch_add(1)), life_(std::make_shared<ObjectLife>()) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() { life_->alive = false; }

}  // namespace platform
