/*
 * Fans one listened value out to the shards holding its streams. Deliver compares each new value
 * with the last one and posts one shared event per shard; Join gives a newcomer the current state.
 * Both run under the channel's mutex, so a newcomer neither misses a change nor gets it twice.
 */
#include "server/StreamChannel.h"

#include <algorithm>

namespace platform::server {

StreamChannel::StreamChannel(std::string key, std::shared_ptr<EventTexts> texts)
    : key(std::move(key)), texts_(std::move(texts)) {}

void StreamChannel::Deliver(const platform::cloud::ValueChangedEvent& event) {
  std::lock_guard lock(mutex_);
  if (cancel_) return;
  auto out = std::make_shared<ChannelEvent>();
  out->channel = shared_from_this();
  if (event.databaseError) {
    cancel_ = out->text = EventTexts::Cancel(event.databaseError->message);
    out->last = true;
  } else {
    const EventTexts::Made made = texts_->Make(last_ ? &*last_ : nullptr, event.snapshot);
    last_ = event.snapshot;
    // Made from the former value; the next Join builds it anew and later ones share it.
    put_.reset();
    // With the budget spent the event still goes out, its text null.
    if (!made.text && !made.spent) return;  // nothing changed
    out->text = made.text;
  }
  for (const auto& [shard, streams] : shards_) shard->Post(out);
}

bool StreamChannel::Join(ChannelShard& shard, EventStream& stream, const std::function<bool()>& enlist) {
  std::lock_guard lock(mutex_);
  if (cancel_) {
    // Still enlisted below, so that its shard can send the cancel.
    stream.Queue(cancel_, true);
  } else if (last_) {
    if (!put_) put_ = texts_->Make(nullptr, *last_).text;
    if (put_) stream.Queue(put_);
    else stream.Close();  // the budget has no room
  }
  if (!enlist()) return false;
  auto it = std::find_if(shards_.begin(), shards_.end(), [&](const auto& s) { return s.first == &shard; });
  // Two streams of one shard make one entry with count 2, and one Post per event.
  if (it == shards_.end()) shards_.emplace_back(&shard, 1);
  else ++it->second;
  return true;
}

void StreamChannel::Leave(ChannelShard& shard) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(shards_.begin(), shards_.end(), [&](const auto& s) { return s.first == &shard; });
  if (it == shards_.end()) return;
  if (--it->second == 0) shards_.erase(it);
}

bool StreamChannel::cancelled() const {
  std::lock_guard lock(mutex_);
  return cancel_ != nullptr;
}

}  // namespace platform::server
