#pragma once
// The threads that write every listener stream of a server: a fixed few, each with an epoll set
// of the connections given to it (in turn). A connection is a socket (and its TLS session) an HTTP
// handler took over; its writer sends the response head, then each event of its stream as one
// chunk as soon as the stream says it is ready, and a keep-alive comment after an idle second. A
// reader that takes nothing for the write time-out is closed; so is one that closes or sends
// anything. A stream that ends gets the closing chunk, then its connection closes; `ended` runs
// then, on the writer's thread. Stop() closes what is left and joins the threads.

#include <openssl/ssl.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/EventStream.h"
#include "server/StreamWriter.h"

namespace platform::server {

class StreamWriters {
 public:
  StreamWriters(size_t threads, std::chrono::milliseconds writeTimeout);
  StreamWriters(const StreamWriters&) = delete;
  StreamWriters& operator=(const StreamWriters&) = delete;
  ~StreamWriters();

  // Serves `stream` on `socket` (and `ssl`, may be null); both are owned from here on. `head` is
  // the response's status line and headers; with a null `stream`, a whole answer after which the
  // connection closes (a refusal).
  void Add(int socket, SSL* ssl, std::string head, std::shared_ptr<EventStream> stream, std::function<void()> ended);
  // Waits up to `grace` for the connections to finish what they write, then closes the rest.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(200));
  size_t threads() const { return workers_.size(); }
  size_t connections() const;

 private:
  std::vector<std::unique_ptr<StreamWriter>> workers_;
  size_t next_ = 0;
  std::mutex mutex_;  // next_
};

}  // namespace platform::server
