/*
 * Spreads connections in turn over a fixed set of writer threads, which do all the socket work;
 * the lock covers only the choice of writer.
 */
#include "server/StreamWriters.h"

#include <algorithm>

namespace platform::server {

StreamWriters::StreamWriters(size_t threads, std::chrono::milliseconds writeTimeout) {
  // At least one, since Add() takes a remainder by their number.
  for (size_t i = 0; i < std::max<size_t>(threads, 1); ++i) workers_.push_back(std::make_unique<StreamWriter>(writeTimeout));
}

StreamWriters::~StreamWriters() { Stop(std::chrono::milliseconds(0)); }

void StreamWriters::Add(int socket, SSL* ssl, std::string head, std::shared_ptr<EventStream> stream,
                        std::function<void()> ended) {
  StreamWriter* worker;
  {
    std::lock_guard lock(mutex_);
    worker = workers_[next_++ % workers_.size()].get();
  }
  worker->Add(socket, ssl, std::move(head), std::move(stream), std::move(ended));
}

void StreamWriters::Stop(std::chrono::milliseconds grace) {
  // One deadline for all: writers stop one after another, and a grace for each would add up.
  const auto by = std::chrono::steady_clock::now() + grace;
  for (auto& w : workers_) w->Stop(by);
}

size_t StreamWriters::connections() const {
  size_t n = 0;
  for (const auto& w : workers_) n += w->connections();
  return n;
}

}  // namespace platform::server
