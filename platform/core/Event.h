#pragma once
// Multicast callbacks, called in subscribe order. Handlers added during a call are not called in
// that round; handlers removed during a call are skipped. A handler added with an Owner is checked
// right before each call and dropped unrun, its slot freed, once the owner is gone; the owner-less
// Add/Subscribe are for handlers whose captures cannot dangle. A Subscription removes its handler
// when it goes out of scope and is safe to outlive the event. Invoke allocates nothing.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Owner.h"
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
  uint64_t Add(Handler h) { return Add(Owner(), std::move(h)); }
  // Adds a handler that runs only while `owner` lives.
  uint64_t Add(Owner owner, Handler h) {
    Impl& impl = *impl_;
    impl.SweepIfGrown();
    const uint64_t id = ++impl.nextId;
    impl.entries.push_back({id, std::move(owner), std::move(h)});
    return id;
  }
  void Remove(uint64_t id) { impl_->Remove(id); }

  [[nodiscard]] Subscription Subscribe(Handler h) { return Subscribe(Owner(), std::move(h)); }
  // Ends with the subscription or with the owner, whichever goes first.
  [[nodiscard]] Subscription Subscribe(Owner owner, Handler h) {
    const uint64_t id = Add(std::move(owner), std::move(h));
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
      // Entries are not erased while calls run and a deque keeps references stable on append.
      Entry& e = impl.entries[i];
      if (e.id == 0) continue;
      if (!e.owner.alive()) {
        impl.Mark(e);
        continue;
      }
      e.handler(args...);
    }
    if (--impl.depth == 0 && impl.dirty) impl.Compact();
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  // Handlers that would run now (those of gone owners not counted).
  size_t Count() const {
    return static_cast<size_t>(std::count_if(impl_->entries.begin(), impl_->entries.end(), Impl::Live));
  }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    for (auto& e : impl_->entries) impl_->Mark(e);
    if (impl_->depth == 0) impl_->Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    Owner owner;
    Handler handler;
  };
  struct Impl {
    std::deque<Entry> entries;
    uint64_t nextId = 0;
    size_t sweepAt = 16;  // entries beyond this make Add look for gone owners
    int depth = 0;
    bool dirty = false;

    static bool Live(const Entry& e) { return e.id != 0 && e.owner.alive(); }
    void Mark(Entry& e) {
      e.id = 0;
      dirty = true;
    }
    void Remove(uint64_t id) {
      for (auto& e : entries)
        if (e.id == id) {
          Mark(e);
          break;
        }
      if (depth == 0) Compact();
    }
    // Gone owners of an event that is seldom invoked must not pile up: at most one pass per
    // doubling of the list.
    void SweepIfGrown() {
      if (depth != 0 || entries.size() < sweepAt) return;
      for (auto& e : entries)
        if (e.id != 0 && !e.owner.alive()) Mark(e);
      if (dirty) Compact();
      sweepAt = std::max<size_t>(16, entries.size() * 2);
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
      dirty = false;
    }
  };
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
