// Fuzz target: the database's path and value parser. The input is a path, a line break and a
// JSON value. Whatever it holds, parsing returns; a value the tree takes reads back as JSON that
// the tree takes again unchanged, and putting it at the path leaves it readable there.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cloud/JsonTree.h"
#include "platform/cloud/KeyPath.h"
#include "platform/data/Json.h"

using platform::cloud::JsonTree;
using platform::cloud::KeyPath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  auto path = KeyPath::Parse(input.substr(0, lineEnd));
  if (!path.ok() || lineEnd == std::string_view::npos) return 0;
  auto value = platform::data::JsonParse(input.substr(lineEnd + 1));
  if (!value.ok()) return 0;
  auto node = JsonTree::Build(*value, path->depth());
  if (!node.ok() || !*node) return 0;
  const auto readBack = JsonTree::ToJson(node->get());
  auto rebuilt = JsonTree::Build(readBack, path->depth());
  if (!rebuilt.ok() || !JsonTree::Equal(node->get(), rebuilt->get())) std::abort();
  JsonTree tree;
  tree.Replace(*path, std::move(*node));
  if (!JsonTree::Equal(tree.Find(*path), rebuilt->get())) std::abort();
  if (JsonTree::ToJson(tree.Find(*path)) != readBack) std::abort();
  return 0;
}
