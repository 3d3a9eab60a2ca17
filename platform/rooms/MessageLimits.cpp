/*
 * Measures messages and property tables against the limits. The size checks and BytesOf count
 * through one Tally, so they agree on the cost of each piece: the bytes of its texts, plus a flat
 * 8 for a value of whatever kind. Single pieces are checked as they are counted, the total only at
 * the end. Fixed fields such as actor or time add nothing to it.
 */
#include "platform/rooms/MessageLimits.h"

#include <cmath>

namespace platform::rooms {

namespace {

bool Finite(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Float: return std::isfinite(v.AsFloat());
    case ValueKind::Double: return std::isfinite(v.AsDouble());
    case ValueKind::Vec2: return std::isfinite(v.AsVec2().x) && std::isfinite(v.AsVec2().y);
    // The other kinds hold no floating-point number.
    default: return true;
  }
}

bool FiniteNumbers(const Message& m) {
  if (!std::isfinite(m.time) || !std::isfinite(m.position.x) || !std::isfinite(m.position.y) ||
      !std::isfinite(m.position.z))
    return false;
  for (const PropertyTable* t : {&m.props, &m.extra})
    for (const auto& e : *t)
      if (!Finite(e.value)) return false;
  for (const Value& v : m.args)
    if (!Finite(v)) return false;
  return true;
}

// Adds up the bytes of a message and checks each piece as it goes.
class Tally {
 public:
  explicit Tally(const MessageLimits& limits) : limits_(limits) {}

  bool Text(const std::string& s) {
    // Counted before the check, so a text past the limit still shows in bytes().
    bytes_ += s.size();
    return s.size() <= limits_.maxTextBytes;
  }
  bool Val(const Value& v) {
    bytes_ += 8;
    return Text(v.AsText());
  }
  bool Table(const PropertyTable& t) {
    if (t.size() > limits_.maxKeys) return false;
    // Stops at the first entry refused, leaving the rest of the table uncounted.
    for (const auto& e : t)
      if (!Entry(e)) return false;
    return true;
  }
  bool Entry(const PropertyTable::Entry& e) { return Text(e.key) && Val(e.value); }
  bool fits() const { return bytes_ <= limits_.maxBytes; }
  size_t bytes() const { return bytes_; }

 private:
  const MessageLimits& limits_;
  size_t bytes_ = 0;
};

}  // namespace

const char* MessageLimits::Refusal(const Message& m) const {
  if (!FiniteNumbers(m)) return "a number that is not finite";
  Tally tally(*this);
  if (!tally.Text(m.name) || !tally.Text(m.text)) return "a text past the limit";
  if (!tally.Table(m.props) || !tally.Table(m.extra)) return "a property table past the limit";
  if (m.args.size() > ArgsOf(m.kind)) return "too many arguments";
  for (const Value& v : m.args)
    if (!tally.Val(v)) return "an argument past the limit";
  return tally.fits() ? nullptr : "a message past the size limit";
}

bool MessageLimits::Holds(const PropertyTable& table) const {
  constexpr size_t kTextsBeside = 2;  // a room's name, or a player's nick name and user id
  Tally tally(*this);
  // The texts beside the table are not known here, so both are taken at their longest: with the
  // default limits, 256 KB less twice 32 KB leaves 192 KB for the table.
  return tally.Table(table) && tally.bytes() + kTextsBeside * maxTextBytes <= maxBytes;
}

bool MessageLimits::HoldsMerged(const PropertyTable& held, const PropertyTable& changes) const {
  constexpr size_t kTextsBeside = 2;
  Tally tally(*this);
  size_t keys = 0;
  // The two loops count each key of the merged table once. Held keys a and b, with changes that
  // remove b and set c, come to a here and c below: two keys.
  for (const auto& e : held) {
    if (changes.Has(e.key)) continue;  // the change decides this key
    if (++keys > maxKeys || !tally.Entry(e)) return false;
  }
  for (const auto& e : changes) {
    if (e.value.isNone()) continue;  // a removal
    if (++keys > maxKeys || !tally.Entry(e)) return false;
  }
  return tally.bytes() + kTextsBeside * maxTextBytes <= maxBytes;
}

// Ignores the results of the checks, so the sum is complete only when the tables are within the
// limits: one with too many keys adds nothing.
size_t MessageLimits::BytesOf(const Message& m) const {
  Tally tally(*this);
  tally.Text(m.name);
  tally.Text(m.text);
  tally.Table(m.props);
  tally.Table(m.extra);
  for (const Value& v : m.args) tally.Val(v);
  return tally.bytes();
}

}  // namespace platform::rooms
