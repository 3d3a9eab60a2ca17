/*
 * Keeps the registered drawables in a dense array and derives from it a list of indices in drawing
 * order. Refresh() turns new layer or group generations into marks, lets Still() choose between a
 * short pass over the loose entries and a full pass, and sorts when Update() reports a moved key
 * or the array itself changed. Add() and Remove() clear sorted_, which also forces the full pass
 * that rebuilds loose_. Both index lists are therefore usable again only after the next Refresh().
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldDrawable.h"

namespace platform::render {

namespace {

void Prefetch(const DrawList::Entry& e) {
  if (const auto* t = reinterpret_cast<const char*>(e.transform)) {
    __builtin_prefetch(t);
    __builtin_prefetch(t + 64);
    __builtin_prefetch(t + 128);
  }
  if (const auto* t = reinterpret_cast<const char*>(e.quad.texture)) {
    // A texture's version lies past its first cache line.
    __builtin_prefetch(t);
    __builtin_prefetch(t + 64);
    __builtin_prefetch(t + 128);
  }
}

// The object and its parents, folded into one number.
uint64_t Lineage(const GameObject* go) {
  // Multiplying after each xor makes the result depend on the order of the parents, not just on
  // which they are. A null object gives 0.
  uint64_t h = 0;
  for (; go; go = go->parent()) h = (h ^ reinterpret_cast<uintptr_t>(go)) * 0x9E3779B97F4A7C15ull;
  return h;
}

}  // namespace

int DrawList::Entry::drawLayer() const { return object ? object->layer() : drawable->drawLayer(); }

DrawList::~DrawList() {
  for (Entry& e : entries_) {
    e.drawable->drawList = nullptr;
    e.drawable->registryIndex = -1;
  }
}

void DrawList::Add(WorldDrawable* d, uint64_t sequence) {
  d->registryIndex = static_cast<int>(entries_.size());
  d->drawList = this;
  entries_.push_back({.drawable = d, .sequence = sequence});
  sorted_ = false;
}

void DrawList::Remove(WorldDrawable* d) {
  const int i = d->registryIndex;
  // The slot must hold this very drawable, so one that was already removed (index -1) or sits in
  // another list is left alone.
  if (i < 0 || i >= static_cast<int>(entries_.size()) || entries_[i].drawable != d) return;
  if (i != static_cast<int>(entries_.size()) - 1) {
    // The last entry fills the gap, so removal needs no shifting: taking A out of A, B, C leaves
    // C, B, and C's registryIndex becomes 0. Array position carries no meaning, as ties are
    // settled by sequence.
    entries_[i] = entries_.back();
    entries_[i].drawable->registryIndex = i;
  }
  entries_.pop_back();
  d->registryIndex = -1;
  d->drawList = nullptr;
  sorted_ = false;
}

bool DrawList::Update(Entry& e) {
  // The old keys are kept for the comparison at the end, which decides whether a sort is needed.
  const int layer = e.sortingLayer, order = e.order;
  const float depth = e.depth;
  // Saved here because the flag is cleared below, before the group lookup needs it.
  const bool regroup = e.changed;
  // A quad's source rectangle depends on its texture's size: new pixels, new description.
  if (e.changed || !e.isQuad() || (e.quad.texture && e.quad.texture->version() != e.quadVersion)) {
    // A null result means the drawable is not a plain quad; such an entry comes through here on
    // each Update() and supplies its own depth below.
    e.object = e.drawable->DescribeQuad(e.quad);
    if (e.quad.texture) e.quadVersion = e.quad.texture->version();
    e.transform = e.object ? &e.object->transform() : nullptr;
    e.sortingLayer = e.drawable->sortingLayerValue();
    e.order = e.drawable->sortingOrder();
    if (!e.object) e.depth = e.drawable->sortingDepth();
    // The memo was worked out from the old description, so it must not be replayed.
    e.memo.valid = false;
    e.changed = false;
  }
  // A group coming or going marks every entry changed; a move to other parents shows in the
  // lineage, which needs no walk while no group is enabled. A quad's object is the one it draws.
  if (!SortingGroup::anyEnabled()) {
    e.group = nullptr, e.groupTransform = nullptr, e.lineage = 0;
  } else {
    const GameObject* go = e.isQuad() ? e.object : e.drawable->drawObject();
    if (const uint64_t lineage = Lineage(go); regroup || lineage != e.lineage) {
      e.lineage = lineage;
      const SortingGroup* g = go ? go->GetComponentInParent<SortingGroup>() : nullptr;
      e.group = g && g->isActiveAndEnabled() ? g : nullptr;
      e.groupTransform = e.group ? &e.group->transform() : nullptr;
    }
  }
  // What draws nothing needs no place: it is sorted in again when it changes.
  if (e.transform && e.quad.texture) {
    // The depth is the world z from the matrix. It has to be set before UpdateOuter(), which
    // copies it for entries without a group.
    const Matrix4& m = e.transform->localToWorldMatrix();
    e.world = Affine2D::FromMatrix(m);
    e.depth = m.m[14];
  }
  const bool outerMoved = UpdateOuter(e);
  return e.sortingLayer != layer || e.order != order || e.depth != depth || outerMoved;
}

bool DrawList::UpdateOuter(Entry& e) {
  const int layer = e.outerLayer, order = e.outerOrder;
  const float depth = e.outerDepth;
  if (e.group) {
    e.outerLayer = e.group->sortingLayerValue();
    e.outerOrder = e.group->sortingOrder();
    e.outerDepth = e.groupTransform->localToWorldMatrix().m[14];
    // The top bit keeps a group's number apart from the sequences of ungrouped drawables as long
    // as those stay below 2^63. All members of a group share the number, which holds them together
    // when layer, order and depth tie with something outside.
    e.outerSequence = (uint64_t{1} << 63) | e.group->id();
  } else {
    e.outerLayer = e.sortingLayer;
    e.outerOrder = e.order;
    e.outerDepth = e.depth;
    e.outerSequence = e.sequence;
  }
  return e.outerLayer != layer || e.outerOrder != order || e.outerDepth != depth;
}

void DrawList::Refresh() {
  if (const uint32_t g = SortingLayers::generation(); g != layerGeneration_) {
    layerGeneration_ = g;
    for (Entry& e : entries_) e.changed = true;
    marked_ = true;
  }
  if (const uint32_t g = SortingGroup::generation(); g != groupGeneration_) {
    groupGeneration_ = g;
    for (Entry& e : entries_) e.changed = true;
    marked_ = true;
  }
  bool moved = false;
  if (Still()) {
    // Update() stands on the left of the or: the other way round, the first moved entry would stop
    // the rest from being refreshed.
    for (const uint32_t i : loose_) moved = Update(entries_[i]) || moved;
  } else {
    loose_.clear();
    // Transforms and textures lie scattered: ask for a few entries ahead while this one is read.
    constexpr size_t kAhead = 6;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (i + kAhead < entries_.size()) Prefetch(entries_[i + kAhead]);
      moved = Update(entries_[i]) || moved;
      // Collected anew in the full pass because an entry may have changed its kind or its index.
      // The short pass can rely on the list, since a marked entry rules that pass out.
      if (!entries_[i].isQuad()) loose_.push_back(static_cast<uint32_t>(i));
    }
  }
  if (moved || !sorted_) Sort();
}

bool DrawList::Still() {
  const uint64_t transforms = Transform::changes(), textures = Texture::changes();
  // A group's own keys change without a count: with groups about, every entry is read.
  const bool still = sorted_ && !marked_ && transforms == transformChanges_ && textures == textureChanges_ &&
                     !SortingGroup::anyEnabled();
  // The counts are stored whatever the answer, so the next call compares with this one and a
  // single change costs one full pass.
  transformChanges_ = transforms, textureChanges_ = textures;
  marked_ = false;
  return still;
}

void DrawList::Sort() {
  order_.resize(entries_.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Outer keys come first so that a group sorts as one block, and the entry's own keys then order
  // its members. Greater depth goes first: with equal layer and order, z 5 is drawn before z 1 and
  // ends up beneath it. Sequence comes last because std::sort does not keep the order of equal
  // elements.
  std::sort(order_.begin(), order_.end(), [this](uint32_t i, uint32_t j) {
    const Entry &a = entries_[i], &b = entries_[j];
    if (a.outerLayer != b.outerLayer) return a.outerLayer < b.outerLayer;
    if (a.outerOrder != b.outerOrder) return a.outerOrder < b.outerOrder;
    if (a.outerDepth != b.outerDepth) return a.outerDepth > b.outerDepth;
    if (a.outerSequence != b.outerSequence) return a.outerSequence < b.outerSequence;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  sorted_ = true;
}

}  // namespace platform::render
