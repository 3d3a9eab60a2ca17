#pragma once
// The JSON tree of one database instance. Only leaves hold values (numbers, booleans, texts);
// nulls and empty objects or arrays do not exist, so writing one removes the node, and a node whose
// last child goes is removed too. Arrays are kept as children keyed "0", "1", ...
//
// Children are ordered index keys first (numerically), then other keys (byte order). A node whose
// keys are all index keys and more than half of 0..max present reads back as a JSON array, with
// null in the holes; any other node reads back as an object.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cloud/CloudTypes.h"
#include "platform/cloud/KeyPath.h"
#include "platform/data/Result.h"

namespace platform::cloud {

class JsonTree {
 public:
  struct KeyOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  struct Node;
  using NodePtr = std::unique_ptr<Node>;
  struct Node {
    OrderedJson leaf;  // null unless this is a leaf
    std::map<std::string, NodePtr, KeyOrder> children;
    bool IsLeaf() const { return children.empty(); }
  };

  // What Replace did: the subtree that was at the path (kept alive for comparisons), whether
  // anything changed, and whether a leaf above the path had to become an object.
  struct Replaced {
    NodePtr old;
    bool changed = false;
    bool replacedLeafAbove = false;
    KeyPath leafAbove;
    const Node* now = nullptr;  // what the path holds afterwards
  };

  // A normalised subtree for `value` put `depth` keys below the root; null when nothing is left
  // of it. Refuses invalid member keys, non-finite numbers, texts that are not valid UTF-8 (they
  // could not be stored exactly) and what passes the DatabaseLimits.
  static platform::data::Result<NodePtr> Build(const OrderedJson& value, size_t depth = 0);
  static OrderedJson ToJson(const Node* node);
  static bool Equal(const Node* a, const Node* b);
  // Calls `fn(path, leaf)` for every leaf under `node`, whose own path is `path`.
  static void ForEachLeaf(const Node* node, const std::string& path,
                          const std::function<void(const std::string&, const OrderedJson&)>& fn);
  // The node at `relative` below `node`; null when absent.
  static const Node* Descend(const Node* node, const KeyPath& relative, size_t firstKey = 0);

  const Node* Find(const KeyPath& path) const { return Descend(root_.get(), path); }
  // Puts `node` (null = remove) at `path`. Nothing happens when the value is equal.
  Replaced Replace(const KeyPath& path, NodePtr node);
  // Loading from the store: sets one leaf, making objects on the way (a leaf in the way is
  // replaced). Not for client writes.
  void LoadLeaf(const KeyPath& path, OrderedJson value);
  bool empty() const { return root_ == nullptr; }
  void Clear() { root_.reset(); }

 private:
  // Replace for any path: objects made on the way, leaves in the way and emptied objects removed.
  Replaced ReplaceAnywhere(const KeyPath& path, NodePtr node);

  NodePtr root_;
};

}  // namespace platform::cloud
