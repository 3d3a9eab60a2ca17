/*
 * Keeps the colliders in one array, where each collider's slot_ is its index, and answers queries
 * and trigger checks from it. Both start with Refresh, which closes the holes left by removals,
 * recomputes the areas and updates the broad phase; only then do entries_, boxes_ and the broad
 * phase's indices agree. Queries go through Collect, which leaves its sorted result in hits_.
 * StepTriggers gathers touching pairs from the moving bodies and hands them to contacts_ together.
 */
#include "platform/physics/Physics2DWorld.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/TriggerBody2D.h"

namespace platform::physics {

namespace {

bool Finite(const Bounds2D& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

// Where a collider with a broken transform (not a finite area) is put: out of every query's way.
constexpr Bounds2D kNowhere{{FLT_MAX, FLT_MAX}, {FLT_MAX, FLT_MAX}};

bool Moving(const GameObject& go) {
  const TriggerBody2D* body = go.GetComponent<TriggerBody2D>();
  return body && body->isActiveAndEnabled();
}

}  // namespace

Physics2DWorld::Physics2DWorld(App& app) : app_(app) {}

Physics2DWorld::~Physics2DWorld() {
  // A collider that outlives the world then finds a null world_ in OnDisable and does not call
  // Remove.
  for (Entry& e : entries_)
    if (e.collider) e.collider->world_ = nullptr, e.collider->slot_ = -1;
  for (TriggerBody2D* b : bodies_) b->world_ = nullptr;
}

// ---- membership -----------------------------------------------------------------------------

void Physics2DWorld::Add(Collider2D& collider) {
  // A slot of 0 or more means already a member, so a second Add changes nothing. A new entry has
  // no usable area until the next Refresh.
  if (collider.slot_ >= 0) return;
  collider.slot_ = static_cast<int>(entries_.size());
  entries_.push_back({&collider, {}, 0});
}

void Physics2DWorld::Remove(Collider2D& collider) {
  if (collider.slot_ < 0) return;
  // Only blanked here, so that the other colliders' slots stay valid until Compact renumbers them.
  entries_[collider.slot_].collider = nullptr;
  collider.slot_ = -1;
  holes_ = true;
  contacts_.Forget(collider);
}

void Physics2DWorld::AddBody(TriggerBody2D& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void Physics2DWorld::RemoveBody(TriggerBody2D& body) {
  std::erase(bodies_, &body);
  // Its colliders' contacts end, but those another moving object still watches go on.
  for (const auto& c : body.gameObject()->components())
    if (auto* mine = dynamic_cast<Collider2D*>(c.get()); mine && mine->slot_ >= 0)
      contacts_.Forget(*mine, [](const Collider2D& other) { return Moving(*other.gameObject()); });
}

// ---- areas ----------------------------------------------------------------------------------

void Physics2DWorld::Compact() {
  // Live entries move down in their old order: from A, null, C the collider C goes from slot 2 to
  // slot 1.
  size_t kept = 0;
  for (Entry& e : entries_)
    if (e.collider) {
      e.collider->slot_ = static_cast<int>(kept);
      entries_[kept++] = e;
    }
  entries_.resize(kept);
  holes_ = false;
  // One removal and one Add leave the count as it was while indices name other colliders, so the
  // broad phase has to be told.
  reordered_ = true;
}

void Physics2DWorld::Refresh() {
  // Must come first, as the loop below dereferences every entry's collider.
  if (holes_) Compact();
  boxes_.resize(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    e.shape = e.collider->WorldShape(&e.z);
    const Bounds2D box = e.shape.bounds();
    // A NaN edge would upset the broad phase's sort and a NaN z the sort of hits_, so such a
    // collider keeps its index but gets a box far away.
    boxes_[i] = Finite(box) && std::isfinite(e.z) ? box : kNowhere;
  }
  broad_.Update(boxes_, reordered_);
  reordered_ = false;
}

void Physics2DWorld::Collect(const Shape2D& area, const ContactFilter2D& filter, const Collider2D* except) {
  Refresh();
  hits_.clear();
  broad_.Query(area.bounds(), [&](int32_t i) {
    const Entry& e = entries_[i];
    Collider2D* c = e.collider;
    // The broad phase goes by bounding boxes, and those of two circles can overlap at a corner
    // where the circles do not, hence the exact test at the end.
    if (c == except || !Present(*c) || !filter.Accepts(*c) || !e.shape.Overlaps(area)) return;
    hits_.push_back({e.z, c->instance_id(), c});
  });
  // Makes the result independent of the order in which the broad phase reports its candidates.
  std::sort(hits_.begin(), hits_.end());
}

// ---- queries --------------------------------------------------------------------------------

Collider2D* Physics2DWorld::OverlapPoint(Vector2 point, const ContactFilter2D& filter) {
  Collect(Shape2D::Point(point), filter, nullptr);
  return hits_.empty() ? nullptr : hits_.front().collider;
}

int Physics2DWorld::OverlapPointAll(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
  return OverlapArea(Shape2D::Point(point), filter, results);
}

int Physics2DWorld::OverlapArea(const Shape2D& area, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
  Collect(area, filter, nullptr);
  results.clear();
  for (const Hit& h : hits_) results.push_back(h.collider);
  return static_cast<int>(results.size());
}

int Physics2DWorld::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                    std::span<Collider2D*> results) {
  Collect(collider.WorldShape(), filter, &collider);
  // With 5 hits and room for 3, the first 3 are written and the rest dropped; unused places in
  // `results` keep their old content.
  const size_t n = std::min(results.size(), hits_.size());
  for (size_t i = 0; i < n; ++i) results[i] = hits_[i].collider;
  return static_cast<int>(n);
}

// ---- triggers -------------------------------------------------------------------------------

void Physics2DWorld::FindContacts(TriggerBody2D& body) {
  GameObject& go = *body.gameObject();
  for (const auto& component : go.components()) {
    auto* mine = dynamic_cast<Collider2D*>(component.get());
    if (!mine || mine->slot_ < 0 || !Present(*mine)) continue;
    // Relies on the Refresh that StepTriggers has just done for both the entry and its box.
    const Entry& me = entries_[mine->slot_];
    broad_.Query(boxes_[mine->slot_], [&](int32_t i) {
      const Entry& e = entries_[i];
      Collider2D* other = e.collider;
      if (other->gameObject() == &go || !Present(*other)) return;
      // At least one of the two must be a trigger; two solid colliders make no pair.
      if (!mine->isTrigger() && !other->isTrigger()) return;
      if ((body.layerMask() & LayerBit(other->gameObject()->layer())) == 0) return;
      // When both objects have bodies, the same two colliders can come up twice, once from each
      // side.
      if (e.shape.Overlaps(me.shape)) touching_.push_back(TriggerContacts::Pair::Of(mine, other));
    });
  }
}

void Physics2DWorld::StepTriggers() {
  const int64_t now = app_.clock().fixedTimeUs();
  // The fixed time identifies the step. steppedAtUs_ starts at -1, so a step at time 0 still runs.
  if (now == steppedAtUs_) return;
  steppedAtUs_ = now;
  Refresh();
  touching_.clear();
  for (TriggerBody2D* body : bodies_)
    if (body->isActiveAndEnabled() && Present(*body)) FindContacts(*body);
  contacts_.Update(touching_);
}

}  // namespace platform::physics
