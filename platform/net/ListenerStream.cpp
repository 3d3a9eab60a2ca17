/*
 * Keeps a server-sent event stream open and turns its events into listener calls. The constructor
 * starts a thread on Run, whose GET gives the received bytes to Feed; Feed cuts them into events
 * for OnEvent, which updates `value_` and puts a delivery in the mailbox. The buffers and `value_`
 * belong to that thread, while `mutex_` guards `registered_` and the exchange of `client_`, which
 * other threads touch too.
 */
#include "platform/net/ListenerStream.h"

#include <httplib.h>

#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/ValueListener.h"
#include "platform/net/RestWire.h"

namespace platform::net {

using platform::cloud::CloudError;
using platform::cloud::DataSnapshot;
using platform::cloud::ErrorCode;
using platform::cloud::OrderedJson;
using platform::cloud::ValueChangedEvent;
using platform::cloud::ValueListener;

namespace {
constexpr size_t kMaxEventBytes = 64 * 1024 * 1024;
}

ListenerStream::ListenerStream(const HttpEndpoint& endpoint, std::string target, std::string token,
                               std::string key, std::shared_ptr<platform::cloud::ListenerState> state,
                               std::shared_ptr<platform::cloud::Mailbox> mailbox)
    : target_(std::move(target)),
      token_(std::move(token)),
      key_(std::move(key)),
      state_(std::move(state)),
      mailbox_(std::move(mailbox)),
      endpoint_(endpoint),
      client_(endpoint_.NewClient(30)) {
  thread_ = std::thread([this] { Run(); });
}

ListenerStream::~ListenerStream() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void ListenerStream::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a thread that has just tested its wait condition cannot miss the
    // notice.
    stop_ = true;
  }
  wake_.notify_all();
  std::lock_guard lock(mutex_);
  // Breaks off a GET that is blocked in a read; the lock keeps Run from replacing the client
  // meanwhile.
  client_->stop();
}

bool ListenerStream::WaitRegistered(double seconds) {
  std::unique_lock lock(mutex_);
  // A stop ends the wait too and counts as true.
  return wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return registered_ || stop_; });
}

void ListenerStream::Run() {
  bool failedBefore = false;
  while (!stop_) {
    buffer_.clear();
    int status = 0;
    httplib::Headers headers{{"Accept", "text/event-stream"}};
    if (!token_.empty()) headers.emplace("Authorization", "Bearer " + token_);
    std::string refusal;
    auto res = client_->Get(
        target_, headers,
        [&](const httplib::Response& r) {
          status = r.status;
          return true;
        },
        [&](const char* data, size_t size) {
          if (status != 200) {
            // The error text is cut short: at most 4096 bytes of a piece are kept, and the GET
            // ends once that many are held.
            refusal.append(data, std::min(size, size_t(4096)));
            return refusal.size() < 4096;
          }
          return Feed(data, size);
        });
    {
      std::lock_guard lock(mutex_);
      registered_ = true;  // or it never will be: nothing to wait for
    }
    wake_.notify_all();
    if (stop_) return;
    if (status != 0 && status != 200) {  // refused: the listener ends with the error
      DeliverError(RestWire::CodeOf(status), RestWire::ErrorMessage(refusal));
      return;
    }
    if (!failedBefore) DeliverError(ErrorCode::Unavailable, "the listener's connection broke");
    failedBefore = true;
    std::unique_lock lock(mutex_);
    // Status 0 means no answer came, so the next server is tried; a stream that broke after its
    // 200 goes back to the same one.
    if (status == 0 && endpoint_.MoveOn(endpoint_.index())) client_ = endpoint_.NewClient(30);
    wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_.load(); });
  }
}

bool ListenerStream::Feed(const char* data, size_t size) {
  if (stop_ || !state_->active.load()) return false;
  buffer_.append(data, size);
  // A line that does not end would otherwise grow the buffer without bound; false breaks the GET,
  // and Run connects again.
  if (buffer_.size() > kMaxEventBytes) return false;
  size_t start = 0;
  // Complete lines are used up; a partial one stays in buffer_ until the next piece brings its
  // end.
  for (size_t nl; (nl = buffer_.find('\n', start)) != std::string::npos; start = nl + 1) {
    std::string_view line(buffer_.data() + start, nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) {
      if (!event_.empty()) OnEvent(event_, data_);
      event_.clear();
      data_.clear();
    } else if (line.starts_with("event:")) {
      // `event: put` and `event:put` both give `put`: one space after the colon is left out.
      event_ = std::string(line.substr(line.size() > 6 && line[6] == ' ' ? 7 : 6));
    } else if (line.starts_with("data:")) {
      data_ += line.substr(line.size() > 5 && line[5] == ' ' ? 6 : 5);
    }
  }
  buffer_.erase(0, start);
  return true;
}

void ListenerStream::OnEvent(const std::string& name, const std::string& data) {
  {
    std::lock_guard lock(mutex_);
    registered_ = true;
  }
  wake_.notify_all();
  if (name == "cancel") {
    DeliverError(ErrorCode::Failed, RestWire::ErrorMessage(data));
    return;
  }
  if (name != "put" && name != "patch") return;
  auto parsed = OrderedJson::parse(data, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return;
  OrderedJson change = parsed.value("data", OrderedJson());
  if (name == "put") {
    value_ = std::move(change);
  } else {
    if (!value_.is_object() || !change.is_object()) return;
    for (auto& [key, v] : change.items()) {
      if (v.is_null()) value_.erase(key);
      else value_[key] = std::move(v);
    }
    // An object that lost its last child counts as no value.
    if (value_.empty()) value_ = nullptr;
  }
  // Delivered as a copy, since later patches change value_ on this thread while the App's loop may
  // still read the earlier one.
  DeliverValue(value_.is_null() ? nullptr : std::make_shared<const OrderedJson>(value_));
}

void ListenerStream::DeliverValue(std::shared_ptr<const OrderedJson> value) {
  // Captures no `this`: the stream may be gone when the loop gets to the delivery.
  mailbox_->Enqueue([state = state_, key = key_, value = std::move(value)] {
    ValueListener::Deliver(state, ValueChangedEvent{DataSnapshot(key, value), std::nullopt});
  });
}

void ListenerStream::DeliverError(ErrorCode code, std::string message) {
  mailbox_->Enqueue([state = state_, e = CloudError{code, std::move(message)}] {
    ValueListener::Deliver(state, ValueChangedEvent{DataSnapshot(), e});
  });
}

}  // namespace platform::net
