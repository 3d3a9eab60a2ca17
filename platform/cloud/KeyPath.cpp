/*
 * Turns path text into a list of checked keys and derives related paths from it. Parse is the
 * entry for unchecked text: it validates key by key and builds the text and the key list side by
 * side. Child and Parent change both together, because equality reads the text while depth and
 * ancestry read the keys. KeyError and DepthError only word the refusals that Parse returns.
 */
#include "platform/cloud/KeyPath.h"

#include <algorithm>

#include "platform/cloud/DatabaseLimits.h"
#include "platform/data/Json.h"
#include "platform/data/Utf16.h"

namespace platform::cloud {

bool KeyPath::IsValidKey(std::string_view key) {
  if (key.empty() || key.size() > DatabaseLimits::kMaxKeyBytes) return false;
  for (unsigned char c : key) {
    if (c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '.': case '#': case '$': case '[': case ']': case '/': return false;
      default: break;
    }
  }
  return platform::data::Utf16::IsValidUtf8(key);
}

bool KeyPath::IsIndexKey(std::string_view key, long long* value) {
  // Nine digits at most keep the value at or below 999999999, so the sum below cannot overflow.
  // "0" and "17" pass, "07" does not.
  if (key.empty() || key.size() > 9) return false;
  if (key.size() > 1 && key[0] == '0') return false;
  long long v = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (value) *value = v;
  return true;
}

std::string KeyPath::KeyError(std::string_view key) {
  if (key.empty()) return "empty key in path";
  if (key.size() > DatabaseLimits::kMaxKeyBytes)
    return "a key of " + std::to_string(key.size()) + " bytes: keys may have at most " +
           std::to_string(DatabaseLimits::kMaxKeyBytes);
  // Tested before the key is quoted, so JsonDump below is given valid UTF-8 only.
  if (!platform::data::Utf16::IsValidUtf8(key)) return "a key that is not valid UTF-8";
  return "invalid key " + platform::data::JsonDump(std::string(key)) +
         ": keys may not hold . # $ [ ] / or control characters";
}

std::string KeyPath::DepthError(size_t depth) {
  return "a path " + std::to_string(depth) + " keys deep: paths and values may reach " +
         std::to_string(DatabaseLimits::kMaxDepth) + " keys deep at most";
}

platform::data::Result<KeyPath> KeyPath::Parse(std::string_view path) {
  KeyPath p;
  if (path.empty()) return p;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    // "a/b" yields "a", then "b". A trailing or doubled slash yields an empty key, which
    // IsValidKey refuses.
    const std::string_view key =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!IsValidKey(key)) return platform::data::Error{KeyError(key)};
    // Checked before the key is added, so exactly kMaxDepth keys still pass. The error counts the
    // slashes of the whole path, not just the keys read so far.
    if (p.keys_.size() == DatabaseLimits::kMaxDepth)
      return platform::data::Error{DepthError(static_cast<size_t>(std::count(path.begin(), path.end(), '/')) + 1)};
    p.keys_.emplace_back(key);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  p.text_ = std::string(path);
  return p;
}

std::string_view KeyPath::Key() const {
  return keys_.empty() ? std::string_view() : std::string_view(keys_.back());
}

KeyPath KeyPath::Child(const KeyPath& relative) const {
  if (relative.IsRoot()) return *this;
  if (IsRoot()) return relative;
  KeyPath p = *this;
  p.text_ += '/';
  p.text_ += relative.text_;
  p.keys_.insert(p.keys_.end(), relative.keys_.begin(), relative.keys_.end());
  return p;
}

// The key is not checked here. The caller must have validated it, since a '/' inside it would make
// the text and the key list disagree.
KeyPath KeyPath::Child(std::string_view validKey) const {
  KeyPath p = *this;
  if (!p.text_.empty()) p.text_ += '/';
  p.text_ += validKey;
  p.keys_.emplace_back(validKey);
  return p;
}

KeyPath KeyPath::Parent() const {
  if (keys_.size() <= 1) return KeyPath();
  KeyPath p = *this;
  // Cuts the last key and the slash before it: "a/bc" has 4 - 2 - 1 = 1 character left, "a". A
  // single key has no such slash, hence the early return above.
  p.text_.resize(p.text_.size() - p.keys_.back().size() - 1);
  p.keys_.pop_back();
  return p;
}

bool KeyPath::IsAncestorOf(const KeyPath& other) const {
  return keys_.size() < other.keys_.size() && other.StartsWith(*this);
}

bool KeyPath::StartsWith(const KeyPath& other) const {
  if (other.keys_.size() > keys_.size()) return false;
  // Whole keys are compared, so "ab/c" does not start with "a".
  for (size_t i = 0; i < other.keys_.size(); ++i)
    if (keys_[i] != other.keys_[i]) return false;
  return true;
}

}  // namespace platform::cloud
