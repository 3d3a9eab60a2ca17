#pragma once
// A listened place that all its streams share: the backend delivers each change once, to the
// channel's one listener (RestService registers it); the channel makes the event's text once and
// hands it to every shard (writer thread) that holds streams of the place, and each shard queues
// it on its own streams. A stream joins with the place's current value as its first event (a
// "put"), or with none while the channel has had no value yet (the first one then reaches it
// through its shard); a shard sees a join before any event delivered after it. When the budget of
// all streams has no room for a text, the streams then on the place are cut off. An error goes to
// all as a "cancel" that ends them, and to whoever joins later. Any thread.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Operation.h"
#include "server/ChannelShard.h"
#include "server/EventStream.h"
#include "server/EventTexts.h"

namespace platform::server {

class StreamChannel;

// One event of a channel as its shards get it.
struct ChannelEvent {
  std::shared_ptr<const StreamChannel> channel;  // names the channel and keeps it while the event waits
  EventTexts::Text text;                         // null: the budget had no room; the streams are cut off
  bool last = false;                             // a cancel: the streams end after it
};

class StreamChannel : public std::enable_shared_from_this<StreamChannel> {
 public:
  StreamChannel(std::string key, std::shared_ptr<EventTexts> texts);

  // The listened value after a change, or an error.
  void Deliver(const platform::cloud::ValueChangedEvent& event);
  // Queues the stream's first event, then `enlist` (which hands the stream to `shard`); false,
  // and the stream not joined, when `enlist` refuses it.
  bool Join(ChannelShard& shard, EventStream& stream, const std::function<bool()>& enlist);
  // A joined stream of `shard` ended.
  void Leave(ChannelShard& shard);
  bool cancelled() const;

  const std::string key;  // the place: instance and path
  // The backend's listener and the session it was registered with; set before the first Deliver.
  std::shared_ptr<platform::cloud::ListenerState> listener;
  std::shared_ptr<platform::cloud::SessionLink> session;

 private:
  const std::shared_ptr<EventTexts> texts_;
  mutable std::mutex mutex_;
  std::optional<platform::cloud::DataSnapshot> last_;
  EventTexts::Text put_;                                  // last_ as a "put", once a stream joined since it changed
  EventTexts::Text cancel_;                               // set on an error
  std::vector<std::pair<ChannelShard*, size_t>> shards_;  // with how many joined streams each
};

}  // namespace platform::server
