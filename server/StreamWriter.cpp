/*
 * One thread writes HTTP answers and event streams to many nonblocking sockets, plain or TLS,
 * using epoll. Add, Post and List leave new connections, channel events and ready streams in
 * queues under mutex_ and wake the thread through an eventfd; TakeWork empties the queues. Serve
 * then sends one text after another until none is left or the socket is full, and goes on when
 * epoll reports room. Once handed over, a connection belongs to the thread, and only its listing
 * needs the lock. A channel's mutex is taken before mutex_, never while holding it.
 */
#include "server/StreamWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace platform::server {

namespace {

// Also the longest epoll_wait, so sweeps and the deadline of Stop come round without any traffic.
constexpr auto kSweepEvery = std::chrono::milliseconds(100);
constexpr int kEventsPerWait = 128;

// In an event stream a line that starts with a colon is a comment, which readers ignore.
const EventStream::Text& KeepAlive() {
  static const EventStream::Text text = std::make_shared<const std::string>(": keep-alive\n\n");
  return text;
}

// A chunk of size zero ends a chunked HTTP body.
const EventStream::Text& LastChunk() {
  static const EventStream::Text text = std::make_shared<const std::string>("0\r\n\r\n");
  return text;
}

}  // namespace

StreamWriter::StreamWriter(std::chrono::milliseconds writeTimeout)
    : writeTimeout_(writeTimeout),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  epoll_event e{};
  e.events = EPOLLIN;
  // The null pointer marks the eventfd; every other registration carries its Connection.
  e.data.ptr = nullptr;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &e);
  thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "stream-writer");
    Loop();
  });
}

StreamWriter::~StreamWriter() {
  Stop(std::chrono::steady_clock::now());
  close(epoll_);
  close(wake_);
}

// Takes over the socket and `ssl`, also when the writer has stopped: then both are closed and
// `ended` is called right here. Without a stream, `head` is the whole answer and the connection
// closes after it.
void StreamWriter::Add(int socket, SSL* ssl, std::string head, std::shared_ptr<EventStream> stream,
                       std::function<void()> ended) {
  auto c = std::make_unique<Connection>();
  c->fd = socket;
  c->ssl = ssl;
  c->stream = std::move(stream);
  c->ended = std::move(ended);
  c->head = std::make_shared<const std::string>(std::move(head));
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  // Partial writes let c.sent advance by what TLS has accepted so far, and a retry need not pass
  // the same buffer address.
  if (ssl) SSL_set_mode(ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  std::shared_ptr<StreamChannel> channel = c->stream ? c->stream->channel : nullptr;
  Connection* raw = c.get();
  auto enlist = [&] {
    std::lock_guard lock(mutex_);
    if (stopped_) return false;
    // Set only once the connection is accepted: Release of a refused one must not call Leave, as
    // Join has not counted it.
    raw->channel = channel;
    arrivals_.push_back({std::move(c), nullptr});
    count_.fetch_add(1, std::memory_order_relaxed);
    Signal();
    return true;
  };
  if (channel ? channel->Join(*this, *raw->stream, enlist) : enlist()) return;
  // Balances the subtraction in Release.
  count_.fetch_add(1, std::memory_order_relaxed);
  Release(*c);  // the thread is gone
}

void StreamWriter::Post(std::shared_ptr<const ChannelEvent> event) {
  std::lock_guard lock(mutex_);
  if (stopped_) return;
  arrivals_.push_back({nullptr, std::move(event)});
  Signal();
}

void StreamWriter::List(Connection* c) {
  std::lock_guard lock(mutex_);
  if (!c->listed) {
    c->listed = true;
    listed_.push_back(c);
  }
  Signal();
}

// Call with mutex_ held. One write wakes the thread for any number of calls until TakeWork finds
// the queues empty and clears the flag.
void StreamWriter::Signal() {
  if (signalled_) return;
  signalled_ = true;
  const uint64_t one = 1;
  [[maybe_unused]] auto n = write(wake_, &one, sizeof one);
}

// The first call sets the deadline; a later one, such as the destructor's, only waits. It joins
// the thread, so it must not be called from an `ended` callback running there.
void StreamWriter::Stop(Time by) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) stopBy_ = by;
    stopping_ = true;
    Signal();
  }
  if (thread_.joinable()) thread_.join();
}

void StreamWriter::Loop() {
  epoll_event events[kEventsPerWait];
  Time nextSweep = std::chrono::steady_clock::now() + kSweepEvery;
  for (;;) {
    const int n = epoll_wait(epoll_, events, kEventsPerWait, static_cast<int>(kSweepEvery.count()));
    for (int i = 0; i < n; ++i) {
      if (!events[i].data.ptr) {
        uint64_t count;
        [[maybe_unused]] auto r = read(wake_, &count, sizeof count);
        continue;
      }
      OnSocket(*static_cast<Connection*>(events[i].data.ptr), events[i].events);
    }
    while (TakeWork()) {
    }
    const Time now = std::chrono::steady_clock::now();
    if (now >= nextSweep) {
      Sweep(now);
      nextSweep = now + kSweepEvery;
    }
    std::lock_guard lock(mutex_);
    if (stopping_ && (connections_.empty() || now >= stopBy_)) {
      stopped_ = true;
      break;
    }
  }
  // With stopped_ set nothing more can arrive. What was queued before is still taken in, so that
  // each of those connections is closed and its `ended` called.
  while (TakeWork()) {
  }
  while (!connections_.empty()) Close(*connections_.begin()->second);
}

bool StreamWriter::TakeWork() {
  {
    std::lock_guard lock(mutex_);
    // While there is work the thread is awake: a ready call then need not wake it.
    signalled_ = !arrivals_.empty() || !listed_.empty();
    if (!signalled_) return false;
    // Swapping lets the work run without mutex_. That is required: Close takes the channel's
    // mutex, while Deliver and Join hold that one when they come for mutex_, and the two orders
    // together would deadlock.
    arriving_.swap(arrivals_);
    serving_.swap(listed_);
    for (Connection* c : serving_) c->listed = false;
  }
  // In order of arrival, so a stream is a member of its channel before an event posted after it is
  // passed on.
  for (Arrival& a : arriving_) {
    if (a.added) Enlist(std::move(a.added));
    else Pass(*a.event);
  }
  arriving_.clear();
  for (Connection* c : serving_)
    if (connections_.count(c)) Serve(*c);
  serving_.clear();
  return true;
}

void StreamWriter::Enlist(std::unique_ptr<Connection> owned) {
  Connection& c = *owned;
  c.lastWrite = c.lastProgress = std::chrono::steady_clock::now();
  connections_[&c] = std::move(owned);
  epoll_event e{};
  e.events = EPOLLIN | EPOLLRDHUP;
  e.data.ptr = &c;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, c.fd, &e);
  if (c.channel) {
    auto& members = members_[c.channel.get()];
    c.member = members.size();
    members.push_back(&c);
  }
  if (c.stream) c.stream->SetReady([this, &c] { List(&c); });
  // Sends the head and whatever was queued before the callback was set, such as the first event
  // from Join.
  Serve(c);
}

void StreamWriter::Pass(const ChannelEvent& event) {
  auto it = members_.find(event.channel.get());
  if (it == members_.end()) return;
  std::vector<Connection*>& members = it->second;
  // From the back: a connection that closes while served has the last one (served already) put
  // in its place, and the list empties (and goes) only as its first one is served.
  for (size_t i = members.size(); i-- > 0;) {
    Connection& c = *members[i];
    if (event.text) c.stream->Queue(event.text, event.last);
    else c.stream->Close();
    // A full socket is left alone: the event waits in the stream until EPOLLOUT brings Serve back.
    if (!c.waitingForRoom) Serve(c);
  }
}

void StreamWriter::OnSocket(Connection& c, uint32_t events) {
  if (events & (EPOLLERR | EPOLLHUP | EPOLLRDHUP)) return Close(c);
  if (events & EPOLLIN) {
    // A reader sends nothing after its request: what comes is read and dropped, an end closes.
    char scratch[512];
    const int n = c.ssl ? SSL_read(c.ssl, scratch, sizeof scratch) : static_cast<int>(recv(c.fd, scratch, sizeof scratch, 0));
    if (n == 0) return Close(c);
    if (n < 0) {
      const bool later = c.ssl ? (SSL_get_error(c.ssl, n) == SSL_ERROR_WANT_READ || SSL_get_error(c.ssl, n) == SSL_ERROR_WANT_WRITE)
                               : (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
      if (!later) return Close(c);
    }
  }
  if (events & EPOLLOUT) Serve(c);
}

// May close the connection, so callers must not touch `c` afterwards. A blocked text stays in
// c.body and resumes at c.sent on the next call.
void StreamWriter::Serve(Connection& c) {
  for (;;) {
    if (!c.body && !NextFrame(c)) break;
    switch (Write(c)) {
      case Wrote::All:
        c.body.reset();
        c.lastWrite = std::chrono::steady_clock::now();
        continue;
      case Wrote::Blocked: return WaitForRoom(c, true);
      case Wrote::Failed: return Close(c);
    }
  }
  if (c.ending) return Close(c);
  WaitForRoom(c, false);
}

bool StreamWriter::NextFrame(Connection& c) {
  if (c.head) {
    // The move leaves c.head null, so the head goes out once, ahead of any event.
    Load(c, std::move(c.head), false);
    return true;
  }
  if (c.ending) return false;
  if (!c.stream) {  // an answer alone: it ends the connection
    c.ending = true;
    return false;
  }
  EventStream::Text text;
  switch (c.stream->Take(text)) {
    case EventStream::Next::Event: Load(c, std::move(text), true); return true;
    case EventStream::Next::Idle: return false;
    case EventStream::Next::Closed:
      // Already a complete chunk, hence no framing. With `ending` set, Serve closes once it is
      // written.
      Load(c, LastChunk(), false);
      c.ending = true;
      return true;
  }
  return false;
}

void StreamWriter::Load(Connection& c, EventStream::Text body, bool chunk) {
  c.chunk = chunk;
  // Chunked framing puts the size in hex in front: the keep-alive text has 14 bytes, so the prefix
  // is "e\r\n" and the whole frame 3 + 14 + 2 = 19 bytes.
  c.prefixSize = chunk ? static_cast<size_t>(std::snprintf(c.prefix, sizeof c.prefix, "%zx\r\n", body->size())) : 0;
  c.body = std::move(body);
  c.sent = 0;
  c.lastProgress = std::chrono::steady_clock::now();
}

StreamWriter::Wrote StreamWriter::Write(Connection& c) {
  const size_t total = c.prefixSize + c.body->size() + (c.chunk ? 2 : 0);
  while (c.sent < total) {
    const ssize_t n = Send(c, c.sent);
    if (n > 0) {
      c.sent += static_cast<size_t>(n);
      c.lastProgress = std::chrono::steady_clock::now();
      continue;
    }
    if (c.ssl) {
      const int why = SSL_get_error(c.ssl, static_cast<int>(n));
      return why == SSL_ERROR_WANT_WRITE || why == SSL_ERROR_WANT_READ ? Wrote::Blocked : Wrote::Failed;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Wrote::Blocked : Wrote::Failed;
  }
  return Wrote::All;
}

// Sends from offset `at` of prefix, body and line end, skipping what is already out. For the
// 19-byte keep-alive frame at 10, the prefix uses up 3, the body is entered at 7, and 7 + 2 bytes
// remain. `at` must be below the total, or there would be no first part.
ssize_t StreamWriter::Send(Connection& c, size_t at) {
  static constexpr char kEnd[] = "\r\n";
  iovec parts[3];
  int count = 0;
  auto add = [&](const char* data, size_t size) {
    if (at >= size) {
      at -= size;
      return;
    }
    parts[count++] = {const_cast<char*>(data + at), size - at};
    at = 0;
  };
  add(c.prefix, c.prefixSize);
  add(c.body->data(), c.body->size());
  if (c.chunk) add(kEnd, 2);
  // SSL_write takes a single buffer, so TLS sends one part per call and Write's loop comes back
  // for the rest.
  if (c.ssl) return SSL_write(c.ssl, parts[0].iov_base, static_cast<int>(std::min<size_t>(parts[0].iov_len, INT_MAX)));
  msghdr m{};
  m.msg_iov = parts;
  m.msg_iovlen = static_cast<size_t>(count);
  // MSG_NOSIGNAL turns a write to a closed peer into an error; SIGPIPE would by default end the
  // process.
  return sendmsg(c.fd, &m, MSG_NOSIGNAL);
}

void StreamWriter::WaitForRoom(Connection& c, bool wait) {
  if (c.waitingForRoom == wait) return;
  c.waitingForRoom = wait;
  epoll_event e{};
  // EPOLLOUT is asked for only while blocked: a socket with room reports it on every wait, and the
  // loop would spin.
  e.events = EPOLLIN | EPOLLRDHUP | (wait ? EPOLLOUT : 0u);
  e.data.ptr = &c;
  epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &e);
}

void StreamWriter::Sweep(Time now) {
  // Collected first, because Close and Serve may erase from connections_ while it is being walked.
  // No connection is in both lists: one needs a loaded body, the other none.
  std::vector<Connection*> stuck, idle;
  for (auto& [ptr, c] : connections_) {
    // Any accepted byte renews lastProgress, so a slow reader stays and only one that takes
    // nothing for writeTimeout_ is cut off.
    if (c->body && now - c->lastProgress >= writeTimeout_) stuck.push_back(ptr);
    else if (c->stream && !c->body && now - c->lastWrite >= kKeepAliveEvery) idle.push_back(ptr);
  }
  for (Connection* c : stuck) Close(*c);
  for (Connection* c : idle) {
    Load(*c, KeepAlive(), true);
    Serve(*c);
  }
}

void StreamWriter::Close(Connection& c) {
  if (c.stream) c.stream->SetReady(nullptr);  // no ready call runs past this
  {
    std::lock_guard lock(mutex_);
    // Comes after the callback is cleared, so `c` cannot be listed again; TakeWork would otherwise
    // follow a dangling pointer.
    std::erase(listed_, &c);
  }
  if (c.channel) {
    auto it = members_.find(c.channel.get());
    std::vector<Connection*>& members = it->second;
    // The last member fills the gap, without a search: closing A in [A, B, C] leaves [C, B], with
    // C's index now 0. If `c` is the last itself, it is just popped.
    members[c.member] = members.back();
    members[c.member]->member = c.member;
    members.pop_back();
    if (members.empty()) members_.erase(it);
  }
  // Before Release closes the descriptor, whose number may then go to a new socket.
  epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
  Release(c);
  connections_.erase(&c);  // c goes here
}

// Must run without mutex_, as Leave locks the channel. The count drops last, so a connection is
// counted until its `ended` has returned.
void StreamWriter::Release(Connection& c) {
  if (c.ssl) {
    SSL_shutdown(c.ssl);
    SSL_free(c.ssl);
  }
  shutdown(c.fd, SHUT_RDWR);
  close(c.fd);
  if (c.channel) c.channel->Leave(*this);
  if (c.ended) c.ended();
  count_.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace platform::server
