#pragma once
// Multicast callbacks, called in subscribe order. Handlers added during a call are not called in
// that round; handlers removed during a call are skipped. A Subscription removes its handler when
// it goes out of scope and is safe to outlive the event.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Subscription.h"

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : impl_(std::make_shared<Impl>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Adds a handler and returns its id for Remove().
  uint64_t Add(Handler h) {
    const uint64_t id = ++impl_->nextId;
    impl_->entries.push_back({id, std::move(h)});
    return id;
  }
  void Remove(uint64_t id) { impl_->Remove(id); }

  [[nodiscard]] Subscription Subscribe(Handler h) {
    const uint64_t id = Add(std::move(h));
    std::weak_ptr<Impl> weak = impl_;
    return Subscription([weak, id] {
      if (auto impl = weak.lock()) impl->Remove(id);
    });
  }

  void Invoke(Args... args) const {
    Impl& impl = *impl_;
    std::shared_ptr<Impl> keep = impl_;  // a handler may destroy the owner of this event
    ++impl.depth;
    const size_t n = impl.entries.size();
    for (size_t i = 0; i < n; ++i) {
      if (impl.entries[i].id == 0) continue;
      // Entries are not erased while calls run and a deque keeps references stable on append.
      impl.entries[i].handler(args...);
    }
    if (--impl.depth == 0 && impl.dirty) impl.Compact();
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  size_t Count() const {
    size_t c = 0;
    for (const auto& e : impl_->entries) c += e.id != 0;
    return c;
  }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    for (auto& e : impl_->entries) e.id = 0;
    impl_->dirty = true;
    if (impl_->depth == 0) impl_->Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  struct Impl {
    std::deque<Entry> entries;
    uint64_t nextId = 0;
    int depth = 0;
    bool dirty = false;
    void Remove(uint64_t id) {
      for (auto& e : entries)
        if (e.id == id) {
          e.id = 0;
          dirty = true;
          break;
        }
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
      dirty = false;
    }
  };
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
