/*
 * Turns JSON values into normalised subtrees, splices them into the tree and converts subtrees
 * back to JSON. A value is first checked and measured by Build; Replace then takes over the
 * finished node and reports what stood there before, leaving the less common cases to
 * ReplaceAnywhere. A null node means nothing is there. A node holds either a leaf value or
 * children, so code that adds a child under a leaf has to clear the leaf.
 */
#include "platform/cloud/JsonTree.h"

#include <cmath>
#include <vector>

#include "platform/cloud/DatabaseLimits.h"
#include "platform/data/Utf16.h"

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;

bool JsonTree::KeyOrder::operator()(std::string_view a, std::string_view b) const {
  // Puts "2" before "10" before "a", where plain byte order would put "10" first. ArrayLength
  // depends on index keys leading.
  long long ia = 0, ib = 0;
  const bool na = KeyPath::IsIndexKey(a, &ia), nb = KeyPath::IsIndexKey(b, &ib);
  if (na && nb) return ia < ib;
  if (na != nb) return na;
  return a < b;
}

namespace {

// Builds one written value, counting its size as it goes.
class NodeBuilder {
 public:
  Result<JsonTree::NodePtr> Build(const OrderedJson& value, size_t depth) {
    if (value.is_null()) return JsonTree::NodePtr();
    if (value.is_binary()) return Error{"binary values are not stored"};
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return Error{"numbers must be finite"};
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      if (text.size() > DatabaseLimits::kMaxTextBytes)
        return Error{"a text of " + std::to_string(text.size()) + " bytes: texts may have at most " +
                     std::to_string(DatabaseLimits::kMaxTextBytes)};
      if (!platform::data::Utf16::IsValidUtf8(text)) return Error{"a text that is not valid UTF-8"};
    }
    // A text costs its length plus 2, any other value or container 8, and each member key its
    // length plus 1: {"a":"xy"} counts 8 + 2 + 4 = 14. Counting before the node is allocated stops
    // an oversized value early.
    if (!Count(value.is_string() ? value.get_ref<const std::string&>().size() + 2 : 8)) return TooBig();
    auto node = std::make_unique<JsonTree::Node>();
    if (!value.is_structured()) {
      node->leaf = value;
      return node;
    }
    // Children sit one key deeper, so a container at kMaxDepth is refused while a leaf there is
    // accepted.
    if (depth + 1 > DatabaseLimits::kMaxDepth) return Error{KeyPath::DepthError(depth + 1)};
    auto addChild = [&](std::string key, const OrderedJson& child) -> Result<void> {
      if (!KeyPath::IsValidKey(key)) return Error{KeyPath::KeyError(key)};
      if (!Count(key.size() + 1)) return TooBig();
      auto built = Build(child, depth + 1);
      if (!built.ok()) return Error{built.error()};
      if (*built) node->children[std::move(key)] = std::move(*built);
      return {};
    };
    if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i)
        if (auto r = addChild(std::to_string(i), value[i]); !r.ok()) return Error{r.error()};
    } else {
      for (const auto& [key, child] : value.items())
        if (auto r = addChild(key, child); !r.ok()) return Error{r.error()};
    }
    // Null children were not added, so [1,null,3] keeps only keys "0" and "2". A container left
    // with none vanishes too, and this carries upwards: {"a":{"b":null}} ends as a null pointer.
    if (node->children.empty()) return JsonTree::NodePtr();
    return node;
  }

 private:
  bool Count(size_t n) {
    bytes_ += n;
    return bytes_ <= DatabaseLimits::kMaxWriteBytes;
  }
  static Error TooBig() {
    return Error{"a value of more than " + std::to_string(DatabaseLimits::kMaxWriteBytes) +
                 " bytes: one write may hold at most that"};
  }

  // Shared by the whole recursion and not reset, so one builder serves one written value.
  size_t bytes_ = 0;
};

}  // namespace

Result<JsonTree::NodePtr> JsonTree::Build(const OrderedJson& value, size_t depth) {
  return NodeBuilder().Build(value, depth);
}

namespace {

// The array length a node reads back as, or 0 when it reads back as an object.
size_t ArrayLength(const JsonTree::Node& node) {
  // Needs at least one child, since an empty map has no last entry; ToJson handles leaves before
  // it calls this.
  long long last = 0;
  if (!KeyPath::IsIndexKey(node.children.rbegin()->first, &last)) return 0;  // index keys sort first
  const long long count = static_cast<long long>(node.children.size());
  // Keys 0 and 2 give 4 > 3, an array of 3; keys 0, 1 and 5 give 6 > 6, which fails, so an object.
  // A lone key such as 1000000 therefore can't cause a huge allocation.
  return 2 * count > last + 1 ? static_cast<size_t>(last + 1) : 0;
}

}  // namespace

OrderedJson JsonTree::ToJson(const Node* node) {
  if (!node) return nullptr;
  if (node->IsLeaf()) return node->leaf;
  if (const size_t n = ArrayLength(*node)) {
    OrderedJson arr = OrderedJson::array();
    arr.get_ref<OrderedJson::array_t&>().resize(n);
    for (const auto& [key, child] : node->children) arr[std::stoul(key)] = ToJson(child.get());
    return arr;
  }
  OrderedJson obj = OrderedJson::object();
  for (const auto& [key, child] : node->children) platform::data::JsonAppendNew(obj, key, ToJson(child.get()));
  return obj;
}

bool JsonTree::Equal(const Node* a, const Node* b) {
  if (!a || !b) return a == b;
  if (a->IsLeaf() || b->IsLeaf()) {
    if (!a->IsLeaf() || !b->IsLeaf()) return false;
    if (a->leaf.is_number() && b->leaf.is_number()) return a->leaf == b->leaf;  // 5 == 5u == 5.0
    return a->leaf.type() == b->leaf.type() && a->leaf == b->leaf;
  }
  if (a->children.size() != b->children.size()) return false;
  auto ia = a->children.begin();
  for (auto ib = b->children.begin(); ib != b->children.end(); ++ia, ++ib)
    if (ia->first != ib->first || !Equal(ia->second.get(), ib->second.get())) return false;
  return true;
}

void JsonTree::ForEachLeaf(const Node* node, const std::string& path,
                           const std::function<void(const std::string&, const OrderedJson&)>& fn) {
  if (!node) return;
  if (node->IsLeaf()) {
    fn(path, node->leaf);
    return;
  }
  for (const auto& [key, child] : node->children)
    ForEachLeaf(child.get(), path.empty() ? key : path + "/" + key, fn);
}

const JsonTree::Node* JsonTree::Descend(const Node* node, const KeyPath& relative, size_t firstKey) {
  const auto& keys = relative.keys();
  // Starting at firstKey lets a caller pass a full path with a node already part of the way down.
  // A path running through a leaf ends in null.
  for (size_t i = firstKey; node && i < keys.size(); ++i) {
    auto it = node->children.find(keys[i]);
    node = it == node->children.end() ? nullptr : it->second.get();
  }
  return node;
}

JsonTree::Replaced JsonTree::Replace(const KeyPath& path, NodePtr node) {
  Replaced out;
  // The usual write puts a value under an object that is there already: one walk down.
  const auto& keys = path.keys();
  Node* parent = keys.empty() ? nullptr : root_.get();
  for (size_t i = 0; parent && i + 1 < keys.size(); ++i) {
    auto it = parent->children.find(keys[i]);
    parent = it == parent->children.end() ? nullptr : it->second.get();
  }
  // A removal may need pruning and a leaf parent must be cleared, so both go to ReplaceAnywhere,
  // as do the root and paths with missing objects.
  if (parent && !parent->IsLeaf() && node) {
    auto& children = parent->children;
    auto it = children.find(keys.back());
    const Node* was = it == children.end() ? nullptr : it->second.get();
    out.now = was;
    if (Equal(was, node.get())) return out;
    out.changed = true;
    out.now = node.get();
    if (it == children.end()) {
      children.emplace(keys.back(), std::move(node));
    } else {
      out.old = std::exchange(it->second, std::move(node));
    }
    return out;
  }
  return ReplaceAnywhere(path, std::move(node));
}

JsonTree::Replaced JsonTree::ReplaceAnywhere(const KeyPath& path, NodePtr node) {
  Replaced out;
  out.now = Find(path);
  // Null equals null, so removing an absent path returns here; past this point a removal finds
  // every object on its way and creates none.
  if (Equal(out.now, node.get())) return out;
  out.changed = true;
  out.now = node.get();
  if (path.IsRoot()) {
    out.old = std::exchange(root_, std::move(node));
    return out;
  }
  const bool removing = node == nullptr;
  if (!root_) root_ = std::make_unique<Node>();
  // Walk down, remembering the way for pruning after a removal.
  std::vector<Node*> way{root_.get()};
  const auto& keys = path.keys();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    Node* at = way.back();
    // Writing x/y/z over x = 5 meets the leaf at i = 1, and the keys before i spell its path, x.
    // Nodes made below it are empty, so at most one leaf is replaced.
    if (!at->leaf.is_null()) {
      out.replacedLeafAbove = true;
      for (size_t k = 0; k < i; ++k) out.leafAbove = out.leafAbove.Child(std::string_view(keys[k]));
      at->leaf = nullptr;
    }
    NodePtr& next = at->children[keys[i]];
    if (!next) next = std::make_unique<Node>();
    way.push_back(next.get());
  }
  Node* parent = way.back();
  if (!parent->leaf.is_null()) {
    out.replacedLeafAbove = true;
    out.leafAbove = path.Parent();
    parent->leaf = nullptr;
  }
  auto it = parent->children.find(keys.back());
  if (it != parent->children.end()) out.old = std::move(it->second);
  if (removing) {
    if (it != parent->children.end()) parent->children.erase(it);
    // way[i] hangs in way[i - 1] under keys[i - 1], so going upwards erases a child before its
    // parent is tested. Removing a/b/c as the only leaf drops b, then a, then the root, and
    // empty() turns true.
    for (size_t i = way.size(); i-- > 0;) {  // prune emptied objects
      Node* n = way[i];
      if (!n->children.empty() || !n->leaf.is_null()) break;
      if (i == 0) root_.reset();
      else way[i - 1]->children.erase(keys[i - 1]);
    }
  } else {
    parent->children[keys.back()] = std::move(node);
  }
  return out;
}

// Skips Build's checks and limits, so the caller must pass a plain non-null leaf value.
void JsonTree::LoadLeaf(const KeyPath& path, OrderedJson value) {
  if (path.IsRoot()) {
    root_ = std::make_unique<Node>();
    root_->leaf = std::move(value);
    return;
  }
  if (!root_) root_ = std::make_unique<Node>();
  Node* at = root_.get();
  for (const auto& key : path.keys()) {
    at->leaf = nullptr;
    NodePtr& next = at->children[key];
    if (!next) next = std::make_unique<Node>();
    at = next.get();
  }
  // Loading a leaf at an object's path drops the whole subtree, which keeps the leaf-or-children
  // rule.
  at->children.clear();
  at->leaf = std::move(value);
}

}  // namespace platform::cloud
