#include "platform/net/DatagramReader.h"

#include <enet/enet.h>

#include <algorithm>

#include <linux/sock_diag.h>
#include <sys/socket.h>

namespace platform::net {

namespace {

constexpr int kNoSocket = -1;  // a read from it fails, which ends ENet's service call at once
// No datagram of ENet's (at most its MTU) takes more of a receive buffer than this: the bytes held
// divided by it are a count of datagrams that surely wait. Were one larger, the call would read to
// the socket's end and ENet send acks alone once: slower, never wrong.
constexpr int kLargestDatagramCost = 4096;
thread_local DatagramReader* reading = nullptr;

}  // namespace

DatagramReader::DatagramReader(ENetHost* host, std::function<bool()> beforeEach)
    : host_(host), socket_(host->socket), beforeEach_(std::move(beforeEach)) {
  host_->intercept = &DatagramReader::Intercept;
}

DatagramReader::Read DatagramReader::Service() {
  read_ = 0;
  known_ = Waiting();
  DatagramReader* outer = reading;
  reading = this;
  const int result = enet_host_service(host_, nullptr, 0);
  reading = outer;
  Read r;
  r.datagrams = read_;
  r.stoppedAtLast = host_->socket != socket_;
  r.failed = result < 0 && !r.stoppedAtLast;
  host_->socket = socket_;
  return r;
}

int DatagramReader::Intercept(ENetHost* host, ENetEvent*) {
  if (reading && reading->host_ == host && !reading->OnDatagram()) return 1;  // taken: ENet skips it
  return 0;  // ENet reads the datagram
}

bool DatagramReader::OnDatagram() {
  const bool keep = !beforeEach_ || beforeEach_();
  // After the last datagram of a call ENet sends anyway: the socket must be there.
  if (++read_ >= kPerCall) return keep;
  if (--known_ > 0) return keep;  // this one was among those counted: the rest surely wait
  known_ = Waiting();
  if (known_ == 0) host_->socket = kNoSocket;
  return keep;
}

int DatagramReader::Waiting() const {
  uint32_t meminfo[SK_MEMINFO_VARS] = {};
  socklen_t size = sizeof meminfo;
  if (getsockopt(socket_, SOL_SOCKET, SO_MEMINFO, meminfo, &size) != 0) return 1;  // unknown: read on
  const uint32_t held = meminfo[SK_MEMINFO_RMEM_ALLOC];
  return held == 0 ? 0 : std::max<int>(1, static_cast<int>(held / kLargestDatagramCost));
}

}  // namespace platform::net
