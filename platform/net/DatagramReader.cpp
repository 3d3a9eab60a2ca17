#include "platform/net/DatagramReader.h"

#include <enet/enet.h>

#include <sys/ioctl.h>

namespace platform::net {

namespace {

constexpr int kNoSocket = -1;  // a read from it fails, which ends ENet's service call at once
thread_local DatagramReader* reading = nullptr;

}  // namespace

DatagramReader::DatagramReader(ENetHost* host, std::function<bool()> beforeEach)
    : host_(host), socket_(host->socket), beforeEach_(std::move(beforeEach)) {
  host_->intercept = &DatagramReader::Intercept;
}

DatagramReader::Read DatagramReader::Service() {
  read_ = 0;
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
  int waiting = 0;
  if (ioctl(socket_, FIONREAD, &waiting) == 0 && waiting == 0) host_->socket = kNoSocket;
  return keep;
}

}  // namespace platform::net
