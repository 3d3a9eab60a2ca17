#pragma once
// Makes the text of listener events (a "put" of a whole value, a "patch" of the children that
// changed, a "cancel"), each charged to the budget of all streams while any stream holds it, once
// however many hold it. A place's streams share each text (StreamChannel makes it once for all).
// Any thread.

#include <memory>
#include <string>

#include "platform/cloud/DataSnapshot.h"
#include "server/StreamBudget.h"

namespace platform::server {

class EventTexts {
 public:
  using Text = std::shared_ptr<const std::string>;
  struct Made {
    Text text;           // null: nothing changed, or no room
    bool spent = false;  // the budget had no room for it
  };

  explicit EventTexts(size_t budgetBytes) : budget_(std::make_shared<StreamBudget>(budgetBytes)) {}

  // The event that takes a stream from `last` (null: nothing sent yet) to `now`, charged.
  Made Make(const platform::cloud::DataSnapshot* last, const platform::cloud::DataSnapshot& now);
  // The event that ends a stream on an error; not charged.
  static Text Cancel(const std::string& message);
  // `text` charged to the budget; null when it has no room.
  Text Charge(std::string text);
  const StreamBudget& budget() const { return *budget_; }

 private:
  static std::string Change(const platform::cloud::DataSnapshot* last, const platform::cloud::DataSnapshot& now);

  const std::shared_ptr<StreamBudget> budget_;
};

}  // namespace platform::server
