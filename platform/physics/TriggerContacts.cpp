/*
 * Turns each step's set of touching collider pairs into enter and exit calls. Update compares that
 * set with the contacts kept from before, queues the differences and runs them through Enter and
 * Exit, while Forget ends contacts outside that comparison. Receivers may end contacts while they
 * are being told, so a pair is looked up again after a call and no pointer into contacts_ is used
 * across one.
 */
#include "platform/physics/TriggerContacts.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/physics/TriggerReceiver2D.h"

namespace platform::physics {

TriggerContacts::Pair TriggerContacts::Pair::Of(Collider2D* x, Collider2D* y) {
  if (y->instance_id() < x->instance_id()) std::swap(x, y);
  return {x, y, x->instance_id(), y->instance_id()};
}

TriggerContacts::Contact* TriggerContacts::Find(const Pair& pair) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), pair,
                             [](const Contact& c, const Pair& p) { return c.pair < p; });
  return it != contacts_.end() && it->pair == pair ? &*it : nullptr;
}

void TriggerContacts::Update(std::vector<Pair>& touching) {
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
  // Merge the sorted lists: contacts that go on, that end (kept, leaving, until their exit
  // runs) and that begin.
  merged_.clear();
  changes_.clear();
  auto now = touching.begin();
  // With 1-2 and 1-3 held and 1-3 and 2-4 touching, 1-2 is marked leaving and queued as an exit,
  // 1-3 is carried over with its flags, and 2-4 is added.
  for (const Contact& old : contacts_) {
    for (; now != touching.end() && *now < old.pair; ++now) merged_.push_back({*now, now->a, now->b});
    if (now != touching.end() && *now == old.pair) {
      merged_.push_back(old);
      ++now;
    } else {
      merged_.push_back(old);
      merged_.back().leaving = true;
      changes_.push_back({old.pair, false});
    }
  }
  for (; now != touching.end(); ++now) merged_.push_back({*now, now->a, now->b});
  for (const Contact& c : merged_)
    if (!c.toldA && !c.toldB && !c.leaving) changes_.push_back({c.pair, true});
  contacts_.swap(merged_);
  // Calls can end contacts (Forget) but never add one, and `changes_` is not touched by them.
  for (size_t i = 0; i < changes_.size(); ++i) changes_[i].enter ? Enter(changes_[i].pair) : Exit(changes_[i].pair);
}

void TriggerContacts::Enter(const Pair& pair) {
  Contact* c = Find(pair);
  if (!c || c->leaving || c->toldA) return;
  // Set before the call: if the receiver ends this contact, Forget sees that side a was told and
  // sends its exit, while b, not yet told, hears nothing.
  c->toldA = true;
  const Weak<Collider2D> a = c->a, b = c->b;
  Tell(a, b, true);
  c = Find(pair);  // the call may have ended it
  if (!c || c->leaving) return;
  c->toldB = true;
  Tell(b, a, true);
}

void TriggerContacts::Exit(const Pair& pair) {
  Contact* c = Find(pair);
  if (!c || !c->leaving) return;
  // Copied and erased before the calls, so a Forget made by a receiver cannot find this contact
  // and send its exits again.
  const Contact ended = *c;
  contacts_.erase(contacts_.begin() + (c - contacts_.data()));
  Exit(ended);
}

void TriggerContacts::Exit(const Contact& ended) {
  if (ended.toldA) Tell(ended.a, ended.b, false);
  if (ended.toldB) Tell(ended.b, ended.a, false);
}

void TriggerContacts::Forget(const Collider2D& collider, const std::function<bool(const Collider2D&)>& keep) {
  // Contacts are removed first and told afterwards, because a receiver may change contacts_, which
  // must not happen while erase_if walks it. With no `keep`, every contact of the collider ends.
  std::vector<Contact> ended;
  std::erase_if(contacts_, [&](const Contact& c) {
    const Collider2D* other = c.pair.a == &collider ? c.pair.b : (c.pair.b == &collider ? c.pair.a : nullptr);
    if (!other || (keep && keep(*other))) return false;
    ended.push_back(c);
    return true;
  });
  for (const Contact& c : ended) Exit(c);
}

void TriggerContacts::Tell(const Weak<Collider2D>& to, const Weak<Collider2D>& other, bool enter) {
  Collider2D* self = to.get();
  if (!self) return;
  const Weak<GameObject> object = self->gameObject();
  // By index: a receiver may add components, destroy things or end this very contact.
  for (size_t i = 0; object && i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    auto* receiver = dynamic_cast<TriggerReceiver2D*>(c);
    // Fetched anew for each component, since the receiver before may have destroyed the other
    // collider.
    Collider2D* with = other.get();
    if (!receiver || !with || !c->isActiveAndEnabled() || c->life()->destroyed) continue;
    Guarded(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", [&] {
      enter ? receiver->OnTriggerEnter2D(*with) : receiver->OnTriggerExit2D(*with);
    });
  }
}

}  // namespace platform::physics
