/*
 * Writes a message as a flat run of bytes and reads it back. Encode and Decode go through the same
 * fields in the same order with no field tags, so a change to one needs the same change in the
 * other; each kind carries all fields, used or not. A read failure sticks: after the first bad
 * length or tag, number reads give zero and texts stay as they were, so Decode can look at the
 * outcome once, at the end.
 */
#include "platform/rooms/MessageCodec.h"

#include <cstring>
#include <string>
#include <vector>

namespace platform::rooms {

namespace {

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  template <class T>
  void Raw(T v) {
    uint8_t b[sizeof(T)];
    // Bytes go out in the host's own order, so both ends must share it, and T must be trivially
    // copyable.
    std::memcpy(b, &v, sizeof(T));
    out_.insert(out_.end(), b, b + sizeof(T));
  }
  void Text(const std::string& s) {
    Raw(static_cast<uint32_t>(s.size()));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  // One tag byte, then a payload whose size follows from the tag: an Int takes five bytes in all,
  // a None just the tag.
  void Val(const Value& v) {
    Raw(static_cast<uint8_t>(v.kind()));
    switch (v.kind()) {
      case ValueKind::None: break;
      case ValueKind::Bool: Raw(static_cast<uint8_t>(v.AsBool())); break;
      case ValueKind::Int: Raw(static_cast<int32_t>(v.AsInt())); break;
      case ValueKind::Float: Raw(v.AsFloat()); break;
      case ValueKind::Double: Raw(v.AsDouble()); break;
      case ValueKind::Text: Text(v.AsText()); break;
      case ValueKind::Vec2: Raw(v.AsVec2().x); Raw(v.AsVec2().y); break;
    }
  }
  void Table(const PropertyTable& t) {
    Raw(static_cast<uint32_t>(t.size()));
    for (const auto& e : t) {
      Text(e.key);
      Val(e.value);
    }
  }

 private:
  std::vector<uint8_t>& out_;
};

class Reader {
 public:
  Reader(std::span<const uint8_t> in, const MessageLimits& limits) : in_(in), limits_(limits) {}
  bool ok() const { return ok_; }
  bool done() const { return pos_ == in_.size(); }

  template <class T>
  T Raw() {
    T v{};
    if (!Need(sizeof(T))) return v;
    // A copy rather than a pointer cast, since after a text pos_ can have any alignment.
    std::memcpy(&v, in_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  void Text(std::string& s) {
    const uint32_t n = Raw<uint32_t>();
    // Clearing ok_ makes Need fail below, so an oversized length leaves before the string takes
    // any storage.
    if (n > limits_.maxTextBytes) ok_ = false;
    if (!Need(n)) return;
    s.assign(reinterpret_cast<const char*>(in_.data() + pos_), n);
    pos_ += n;
  }
  Value Val() {
    switch (static_cast<ValueKind>(Raw<uint8_t>())) {
      case ValueKind::None: return {};
      case ValueKind::Bool: return Value(Raw<uint8_t>() != 0);
      case ValueKind::Int: return Value(static_cast<int>(Raw<int32_t>()));
      case ValueKind::Float: return Value(Raw<float>());
      case ValueKind::Double: return Value(Raw<double>());
      case ValueKind::Text: {
        std::string s;
        Text(s);
        return Value(std::move(s));
      }
      case ValueKind::Vec2: {
        const float x = Raw<float>();
        return Value(Vector2{x, Raw<float>()});
      }
    }
    // Reached by a tag byte that matches no ValueKind, as each known kind returns above.
    ok_ = false;
    return {};
  }
  void Table(PropertyTable& t) {
    const uint32_t n = Count(limits_.maxKeys);
    std::vector<PropertyTable::Entry> entries;
    // Count has already bounded n by the key limit and the bytes left, so a forged length cannot
    // ask for a huge reserve.
    entries.reserve(n);
    for (uint32_t i = 0; i < n && ok_; ++i) {
      PropertyTable::Entry& e = entries.emplace_back();
      Text(e.key);
      e.value = Val();
    }
    t = PropertyTable::FromEntries(std::move(entries));
  }
  // A list length, at most `max` and never more than the bytes left (every element takes one).
  uint32_t Count(size_t max) {
    // With 10 bytes left after the length, a count of 11 fails even if max is 64, and the caller
    // gets 0 to loop over.
    const uint32_t n = Raw<uint32_t>();
    if (n > in_.size() - pos_ || n > max) ok_ = false;
    return ok_ ? n : 0;
  }

 private:
  bool Need(size_t n) {
    // Compares with the bytes left instead of adding n to pos_, a sum that could wrap. The
    // subtraction cannot, because pos_ moves only after this check has passed.
    if (ok_ && n <= in_.size() - pos_) return true;
    ok_ = false;
    return false;
  }

  std::span<const uint8_t> in_;
  const MessageLimits& limits_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

void MessageCodec::Encode(const Message& m, std::vector<uint8_t>& out) {
  Writer w(out);
  w.Raw(static_cast<uint8_t>(m.kind));
  w.Raw(m.actor);
  w.Raw(m.target);
  w.Raw(m.viewId);
  w.Raw(m.code);
  w.Raw(m.flags);
  w.Raw(m.time);
  w.Raw(m.position.x);
  w.Raw(m.position.y);
  w.Raw(m.position.z);
  w.Text(m.name);
  w.Text(m.text);
  w.Table(m.props);
  w.Table(m.extra);
  w.Raw(static_cast<uint32_t>(m.args.size()));
  for (const Value& v : m.args) w.Val(v);
}

bool MessageCodec::Decode(std::span<const uint8_t> bytes, Message& m, const MessageLimits& limits) {
  Reader r(bytes, limits);
  // Needed for a reused message: arguments are appended below, and a failed text read would leave
  // the old text in place.
  m.Reset();
  const uint8_t kind = r.Raw<uint8_t>();
  // Empty input reads as kind 0 and passes here; the ok() test at the end turns it down.
  if (kind >= static_cast<uint8_t>(MessageKind::kCount)) return false;
  m.kind = static_cast<MessageKind>(kind);
  m.actor = r.Raw<int32_t>();
  m.target = r.Raw<int32_t>();
  m.viewId = r.Raw<int32_t>();
  m.code = r.Raw<int32_t>();
  m.flags = r.Raw<uint32_t>();
  m.time = r.Raw<double>();
  m.position.x = r.Raw<float>();
  m.position.y = r.Raw<float>();
  m.position.z = r.Raw<float>();
  r.Text(m.name);
  r.Text(m.text);
  r.Table(m.props);
  r.Table(m.extra);
  // Needs m.kind set first: by default FindFriends may carry 256 arguments, other kinds 64.
  const uint32_t n = r.Count(limits.ArgsOf(m.kind));
  for (uint32_t i = 0; i < n && r.ok(); ++i) m.args.push_back(r.Val());
  // done() turns down bytes left over after the message. Refusal adds what the reader does not
  // check: finite numbers and the size of all pieces together.
  return r.ok() && r.done() && !limits.Refusal(m);
}

}  // namespace platform::rooms
