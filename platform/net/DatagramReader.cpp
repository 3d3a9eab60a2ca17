/*
 * Stands between ENet and its socket for the length of one service call. Service puts itself in
 * `reading`, a pointer kept per thread; while it is set, ENet's reads of that socket go through
 * enet_socket_receive and ReceiveFor to Next, which hands out datagrams from the batch Fill took.
 * ENet then calls Intercept, where the datagram is counted and may be refused. Next ends the
 * service call by returning -1, and `stopped_` lets Service tell that wanted end from a socket
 * error.
 */
#include "platform/net/DatagramReader.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

namespace platform::net {

namespace {

thread_local DatagramReader* reading = nullptr;

// The arrival stamp of a datagram read, in CLOCK_REALTIME seconds (0: none).
double ArrivalOf(const msghdr& m) {
  for (const cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(const_cast<msghdr*>(&m), const_cast<cmsghdr*>(c)))
    if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
      timespec t;
      std::memcpy(&t, CMSG_DATA(c), sizeof t);
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    }
  return 0;
}

}  // namespace

DatagramReader::DatagramReader(ENetHost* host, std::function<bool()> beforeEach)
    : host_(host),
      socket_(host->socket),
      beforeEach_(std::move(beforeEach)),
      slots_(kBatch),
      headers_(kBatch),
      control_(kBatch) {
  host_->intercept = &DatagramReader::Intercept;
  const int on = 1;
  setsockopt(socket_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
  // The vectors point into slots_ itself, so it must keep its size from here on; Describe resets a
  // header but not `io`.
  for (int i = 0; i < kBatch; ++i) slots_[i].io = {slots_[i].bytes, sizeof slots_[i].bytes};
}

DatagramReader::Read DatagramReader::Service() {
  // drained_, count_ and next_ are left alone: a batch cut off by the cap goes on in this call.
  read_ = handed_ = 0;
  stopped_ = failed_ = capped_ = false;
  oldest_ = 0;
  DatagramReader* outer = reading;
  reading = this;
  const int result = enet_host_service(host_, nullptr, 0);
  // Put back rather than cleared, so a service call made inside another reader's returns to the
  // outer one.
  reading = outer;
  Read r;
  r.datagrams = read_;
  r.stoppedAtLast = stopped_;
  r.capped = capped_;
  r.oldestArrival = oldest_;
  r.failed = failed_ || (result < 0 && !stopped_);
  return r;
}

bool DatagramReader::ReceiveFor(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount,
                                int& result) {
  if (!reading || reading->socket_ != socket) return false;
  result = reading->Next(address, buffers, bufferCount);
  return true;
}

int DatagramReader::Intercept(ENetHost* host, ENetEvent*) {
  if (reading && reading->host_ == host && !reading->OnDatagram()) return 1;  // taken: ENet skips it
  return 0;  // ENet reads the datagram
}

bool DatagramReader::OnDatagram() {
  // Counted before the check, so Read::datagrams includes the refused ones.
  ++read_;
  return !beforeEach_ || beforeEach_();
}

int DatagramReader::Next(ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
  // Four full batches bring 256 datagrams: 255 are handed out, and the last stays at next_ = 63
  // for the next call, which takes it before it fills again.
  if (handed_ == kPerCall) {
    stopped_ = capped_ = true;
    return -1;
  }
  for (;;) {
    if (next_ == count_) {
      // After the last datagram the call ends before ENet sends: the socket read fails.
      if (handed_ > 0 && drained_) {
        stopped_ = true;
        return -1;
      }
      if (!Fill()) {
        if (failed_) return -1;
        if (handed_ == 0) return 0;
        stopped_ = true;
        return -1;
      }
    }
    const mmsghdr& h = headers_[next_];
    DatagramSlot& slot = slots_[next_++];
    if (h.msg_hdr.msg_flags & MSG_TRUNC) continue;  // larger than any ENet datagram
    size_t at = 0;
    for (size_t i = 0; i < bufferCount && at < h.msg_len; ++i) {
      const size_t n = std::min<size_t>(buffers[i].dataLength, h.msg_len - at);
      std::memcpy(buffers[i].data, slot.bytes + at, n);
      at += n;
    }
    if (handed_ == 0) oldest_ = ArrivalOf(h.msg_hdr);
    if (address) {
      // ENet keeps the host in network byte order but the port in the machine's own.
      address->host = slot.peer.sin_addr.s_addr;
      address->port = ntohs(slot.peer.sin_port);
    }
    ++handed_;
    return static_cast<int>(at);
  }
}

bool DatagramReader::Fill() {
  count_ = next_ = 0;
  for (int i = 0; i < kBatch; ++i) {
    // Set anew for each batch, as the kernel writes its own lengths and flags into the headers.
    slots_[i].Describe(headers_[i]);
    headers_[i].msg_hdr.msg_control = control_[i].bytes;
    headers_[i].msg_hdr.msg_controllen = sizeof control_[i].bytes;
  }
  int got;
  do got = recvmmsg(socket_, headers_.data(), kBatch, MSG_DONTWAIT, nullptr);
  while (got < 0 && errno == EINTR);
  if (got <= 0) {
    drained_ = true;
    failed_ = got < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
    return false;
  }
  count_ = got;
  drained_ = got < kBatch;
  return true;
}

}  // namespace platform::net

// ENet reads its sockets through this function: a socket a DatagramReader serves is read in
// batches, any other as ENet reads it.
extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
  int result;
  if (platform::net::DatagramReader::ReceiveFor(socket, address, buffers, bufferCount, result)) return result;
  using Receive = int (*)(ENetSocket, ENetAddress*, ENetBuffer*, size_t);
  // RTLD_NEXT finds the definition after this one in load order, so the call does not come back
  // here.
  static const auto next = reinterpret_cast<Receive>(dlsym(RTLD_NEXT, "enet_socket_receive"));
  return next(socket, address, buffers, bufferCount);
}
