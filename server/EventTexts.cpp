/*
 * Compares two snapshots of a place, writes the difference as an event text and charges its size
 * to a shared budget.
 */
#include "server/EventTexts.h"

#include "platform/net/RestWire.h"

namespace platform::server {

using platform::cloud::DataSnapshot;
using platform::cloud::OrderedJson;

namespace {

std::string Event(const char* name, const OrderedJson& data) {
  const OrderedJson body{{"path", "/"}, {"data", data}};
  // Invalid UTF-8 is replaced, since dump() would otherwise throw. Without indentation the JSON
  // stays on one line, as a data field needs.
  return std::string("event: ") + name + "\ndata: " + body.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) +
         "\n\n";
}

}  // namespace

std::string EventTexts::Change(const DataSnapshot* last, const DataSnapshot& now) {
  const OrderedJson& value = now.Value();
  // Children can be compared only between two objects; otherwise the whole value is sent.
  if (!last || !last->Value().is_object() || !value.is_object()) return Event("put", value);
  const OrderedJson& before = last->Value();
  OrderedJson changed = OrderedJson::object();
  for (const auto& [key, v] : value.items())
    if (!before.contains(key) || before[key] != v) changed[key] = v;
  // A removed child is sent as null: from {"a":1,"b":2} to {"a":1,"c":3} the patch holds "c":3 and
  // "b":null.
  for (const auto& [key, v] : before.items())
    if (!value.contains(key)) changed[key] = nullptr;
  return changed.empty() ? std::string() : Event("patch", changed);
}

EventTexts::Text EventTexts::Cancel(const std::string& message) {
  return std::make_shared<const std::string>("event: cancel\ndata: " + platform::net::RestWire::ErrorBody(message) +
                                             "\n\n");
}

EventTexts::Text EventTexts::Charge(std::string text) {
  const size_t n = text.size();
  if (!budget_->Take(n)) return nullptr;
  // The deleter gives the bytes back with the last holder, and its share of the budget keeps that
  // alive beyond this object.
  return Text(new std::string(std::move(text)), [budget = budget_, n](const std::string* s) {
    budget->Give(n);
    delete s;
  });
}

EventTexts::Made EventTexts::Make(const DataSnapshot* last, const DataSnapshot& now) {
  std::string text = Change(last, now);
  if (text.empty()) return {};
  Text charged = Charge(std::move(text));
  return {charged, !charged};
}

}  // namespace platform::server
