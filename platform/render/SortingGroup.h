#pragma once
// Sorts everything drawn under its object as one item among the other drawables: by the group's
// sorting layer, order in layer and world depth (its object's z); inside the group each drawable
// keeps its own order. An object of many parts on several layers (an avatar) thus hides and is
// hidden as a whole. Groups do not nest: a drawable belongs to its nearest group.

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace platform::render {

class SortingGroup : public Behaviour<SortingGroup> {
 public:
  SortingGroup();
  SortingGroup(const SortingGroup& o);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void set_sortingLayerName(std::string name);
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order) { sortingOrder_ = order; }
  int sortingLayerValue() const;
  uint64_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Bumped whenever a group comes or goes, so drawables look for their group again.
  static uint32_t generation();
  // Whether any group is enabled (in any App); without one no drawable has a group.
  static bool anyEnabled();

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  mutable int layerValue_ = 0;
  mutable uint32_t layerGeneration_ = 0;
  uint64_t id_;
  bool counted_ = false;  // among the enabled groups
};

}  // namespace platform::render
