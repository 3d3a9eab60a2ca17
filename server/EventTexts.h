#pragma once
// Makes the text of listener events (a "put" of a whole value or a "patch" of the children that
// changed) once for every stream that sends the same change: the backend delivers one value to all
// listeners of a place, and the streams that last sent the same value share one text. A text is
// charged to the budget of all streams while any stream holds it, once however many hold it. Used
// from the backend thread (and any other: it locks).

#include <memory>
#include <mutex>
#include <string>

#include "platform/cloud/DataSnapshot.h"
#include "server/StreamBudget.h"

namespace platform::server {

class EventTexts {
 public:
  using Text = std::shared_ptr<const std::string>;
  struct Made {
    Text text;           // null: nothing changed
    bool spent = false;  // the budget had no room for it
  };

  explicit EventTexts(size_t budgetBytes) : budget_(std::make_shared<StreamBudget>(budgetBytes)) {}

  // The event that takes a stream from `last` (null: nothing sent yet) to `now`.
  Made Make(const platform::cloud::DataSnapshot* last, const platform::cloud::DataSnapshot& now);
  // The same, neither shared nor charged.
  static Made Plain(const platform::cloud::DataSnapshot* last, const platform::cloud::DataSnapshot& now);
  // `text` charged to the budget; null when it has no room.
  Text Charge(std::string text);
  const StreamBudget& budget() const { return *budget_; }

 private:
  static std::string Change(const platform::cloud::DataSnapshot* last, const platform::cloud::DataSnapshot& now);

  const std::shared_ptr<StreamBudget> budget_;
  std::mutex mutex_;
  // The last text made and the values it goes between (held, so their addresses name them).
  platform::cloud::DataSnapshot from_, to_;
  bool fromNothing_ = false;
  Text last_;
};

}  // namespace platform::server
