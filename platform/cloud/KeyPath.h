#pragma once
// A database path: keys joined by '/'. The empty text is the root. A key must be non-empty valid
// UTF-8 of at most DatabaseLimits::kMaxKeyBytes bytes and hold none of . # $ [ ] / and no control
// character (0x00-0x1F, 0x7F); a path has at most DatabaseLimits::kMaxDepth keys. Other paths are
// refused, never trimmed or repaired ("users/" is an error, not "users").

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"

namespace platform::cloud {

class KeyPath {
 public:
  KeyPath() = default;  // the root

  static bool IsValidKey(std::string_view key);
  // A canonical index key ("0", "17"; no sign, no leading zero); `value` receives it.
  static bool IsIndexKey(std::string_view key, long long* value = nullptr);
  static platform::data::Result<KeyPath> Parse(std::string_view path);
  // The reason `key` is refused, for error messages (the key is shown JSON-escaped).
  static std::string KeyError(std::string_view key);
  // The refusal of a path or a path with its value that reaches `depth` keys deep.
  static std::string DepthError(size_t depth);

  const std::string& text() const { return text_; }
  const std::vector<std::string>& keys() const { return keys_; }
  bool IsRoot() const { return keys_.empty(); }
  size_t depth() const { return keys_.size(); }
  // The last key; empty for the root.
  std::string_view Key() const;

  KeyPath Child(const KeyPath& relative) const;
  KeyPath Child(std::string_view validKey) const;
  KeyPath Parent() const;  // the root's parent is the root
  // True when this path lies strictly above `other`.
  bool IsAncestorOf(const KeyPath& other) const;
  // True when `other` is this path or lies above it.
  bool StartsWith(const KeyPath& other) const;

  bool operator==(const KeyPath& o) const { return text_ == o.text_; }

 private:
  std::string text_;
  std::vector<std::string> keys_;
};

}  // namespace platform::cloud
