#pragma once
// The registered world drawables packed for drawing, one entry each in one array. A plain
// sprite's entry holds its own copy of what drawing needs (the quad, its transform, its sorting)
// and the last copy it drew; the drawable refreshes it through DrawChanged(). Refresh() reads the
// transforms' cached world matrices and sorts again only when a sorting key moved; while no
// transform, texture, group or entry changed it reads only the drawables that describe
// themselves each frame. Allocates only when drawables come and go.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Affine2D.h"
#include "platform/render/CopyMemo.h"
#include "platform/render/SpriteQuad.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace platform::render {

class SortingGroup;
class WorldDrawable;

class DrawList {
 public:
  struct Entry {
    WorldDrawable* drawable = nullptr;
    const GameObject* object = nullptr;  // quads only: its layer and transform
    const Transform* transform = nullptr;
    int sortingLayer = 0, order = 0;
    float depth = 0;
    uint64_t sequence = 0;
    // The place among all drawables: its own keys, or its group's (then its own inside it).
    const SortingGroup* group = nullptr;
    const Transform* groupTransform = nullptr;
    int outerLayer = 0, outerOrder = 0;
    float outerDepth = 0;
    uint64_t outerSequence = 0;
    uint64_t lineage = 0;  // of the drawn object's parents, when the group was looked for
    bool changed = true;
    SpriteQuad quad;
    uint32_t quadVersion = 0;  // the texture's, when the quad was described
    Affine2D world;  // quads: object to world, as of the last Refresh()
    CopyMemo memo;
    bool isQuad() const { return object != nullptr; }
    int drawLayer() const;
  };

  DrawList() = default;
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;
  // Drawables still registered (their App is tearing down) stop reporting here.
  ~DrawList();

  void Add(WorldDrawable* d, uint64_t sequence);
  void Remove(WorldDrawable* d);
  void MarkChanged(int index) {
    entries_[index].changed = true;
    marked_ = true;
  }

  // Brings every entry up to date with its drawable; then order() is the drawing order.
  void Refresh();
  std::span<const uint32_t> order() const { return order_; }
  Entry& at(uint32_t index) { return entries_[index]; }
  size_t size() const { return entries_.size(); }
  WorldDrawable* drawable(size_t index) const { return entries_[index].drawable; }

 private:
  // Re-reads the entry's keys and quad; true when a sorting key changed.
  static bool Update(Entry& e);
  // Takes the group's keys (or the entry's own) as the entry's outer keys; true when one moved.
  static bool UpdateOuter(Entry& e);
  // Whether no entry can have changed since the last Refresh() (reads and keeps the counts).
  bool Still();
  void Sort();

  std::vector<Entry> entries_;
  std::vector<uint32_t> order_;
  std::vector<uint32_t> loose_;  // entries that are not quads, as of the last full pass
  bool sorted_ = false;
  bool marked_ = true;  // an entry was marked changed since the last Refresh()
  uint64_t transformChanges_ = 0, textureChanges_ = 0;
  uint32_t layerGeneration_ = 0;
  uint32_t groupGeneration_ = 0;
};

}  // namespace platform::render
