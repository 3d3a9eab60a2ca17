#pragma once
// One thread of StreamWriters: an epoll set of listener connections, each a socket (and its TLS
// session) with its EventStream. It is a shard of its streams' channels: a channel's event (from
// any thread) comes in order with the connections added, and the thread queues it on each of its
// streams of that channel and writes them; a stream closed on another thread (its ready call)
// puts the connection on the thread's list and wakes it. The thread writes whole frames in order
// (the response head, one chunk per event, keep-alive comments, the closing chunk) on the
// non-blocking socket and waits for room when the socket is full. A connection lives on this
// thread only.

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/ChannelShard.h"
#include "server/EventStream.h"
#include "server/StreamChannel.h"

namespace platform::server {

class StreamWriter : public ChannelShard {
 public:
  static constexpr auto kKeepAliveEvery = std::chrono::seconds(1);

  explicit StreamWriter(std::chrono::milliseconds writeTimeout);
  StreamWriter(const StreamWriter&) = delete;
  StreamWriter& operator=(const StreamWriter&) = delete;
  ~StreamWriter() override;

  // A null `stream`: `head` is a whole answer, and the connection closes once it is written.
  void Add(int socket, SSL* ssl, std::string head, std::shared_ptr<EventStream> stream, std::function<void()> ended);
  void Post(std::shared_ptr<const ChannelEvent> event) override;
  // Lets the connections finish until `by`, closes the rest and joins the thread.
  void Stop(std::chrono::steady_clock::time_point by);
  size_t connections() const { return count_.load(std::memory_order_relaxed); }

 private:
  using Time = std::chrono::steady_clock::time_point;
  struct Connection {
    int fd = -1;
    SSL* ssl = nullptr;
    std::shared_ptr<EventStream> stream;
    std::function<void()> ended;
    std::shared_ptr<StreamChannel> channel;  // set once joined
    size_t member = 0;                       // its place in members_[channel]
    EventStream::Text head;
    // The frame on its way out: prefix, body, then "\r\n" for a chunk; `sent` bytes of it so far.
    EventStream::Text body;
    char prefix[20] = {};
    size_t prefixSize = 0, sent = 0;
    bool chunk = false, ending = false, waitingForRoom = false, listed = false;
    Time lastWrite, lastProgress;
  };
  enum class Wrote { All, Blocked, Failed };
  // What comes to the thread, in order: a connection added, or a channel's event.
  struct Arrival {
    std::unique_ptr<Connection> added;
    std::shared_ptr<const ChannelEvent> event;
  };

  void Loop();
  // Takes in the added connections and serves the listed ones; false when there were none (the
  // thread may sleep: the next ready call wakes it).
  bool TakeWork();
  void Enlist(std::unique_ptr<Connection> c);
  // Queues the event on each stream of its channel here, and writes them.
  void Pass(const ChannelEvent& event);
  void OnSocket(Connection& c, uint32_t events);
  // Writes frames until the socket is full or nothing is left; closes a finished or failed one.
  void Serve(Connection& c);
  // Loads the next frame; false when there is none now.
  bool NextFrame(Connection& c);
  void Load(Connection& c, EventStream::Text body, bool chunk);
  Wrote Write(Connection& c);
  ssize_t Send(Connection& c, size_t at);
  void WaitForRoom(Connection& c, bool wait);
  // Keep-alive comments and time-outs.
  void Sweep(Time now);
  // Takes a connection off the thread and releases it.
  void Close(Connection& c);
  // Closes its socket and session and runs its `ended`.
  void Release(Connection& c);
  void List(Connection* c);  // any thread
  void Signal();  // mutex_ held

  const std::chrono::milliseconds writeTimeout_;
  int epoll_ = -1, wake_ = -1;
  mutable std::mutex mutex_;
  std::vector<Arrival> arrivals_;
  std::vector<Connection*> listed_;
  std::vector<Arrival> arriving_;    // the thread's: arrivals_ and listed_ as taken
  std::vector<Connection*> serving_;
  bool signalled_ = false, stopping_ = false, stopped_ = false;
  Time stopBy_;
  std::unordered_map<Connection*, std::unique_ptr<Connection>> connections_;  // the thread's
  std::unordered_map<const StreamChannel*, std::vector<Connection*>> members_;  // the thread's
  std::atomic<size_t> count_{0};
  std::thread thread_;
};

}  // namespace platform::server
