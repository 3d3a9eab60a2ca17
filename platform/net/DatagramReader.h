#pragma once
// Reads an ENet host's waiting datagrams in a service call that ends right after the last of
// them, before ENet would send their acks alone: the acks then leave beside whatever the host's
// next flush or service call sends, in one datagram per peer. Installs itself as the host's
// intercept, which does nothing outside Service (the host may outlive it or go first); used on
// the host's thread only. A client that pumps once a frame should not hold its acks so: the
// sender's resends and tail delays grow with the frame.

#include <cstdint>
#include <functional>

typedef struct _ENetHost ENetHost;
typedef struct _ENetEvent ENetEvent;

namespace platform::net {

class DatagramReader {
 public:
  static constexpr int kPerCall = 256;  // ENet reads at most this many a service call

  struct Read {
    int datagrams = 0;
    bool failed = false;  // ENet reported an error (a datagram too large for it, a socket error)
    bool stoppedAtLast = false;  // the acks wait for the next send
  };

  // `beforeEach` runs before ENet reads each datagram (the host's receivedData holds it); a datagram
  // it returns false for is dropped unread.
  explicit DatagramReader(ENetHost* host, std::function<bool()> beforeEach = {});
  DatagramReader(const DatagramReader&) = delete;
  DatagramReader& operator=(const DatagramReader&) = delete;

  // One service call: sends what is due, then reads up to kPerCall waiting datagrams.
  Read Service();

 private:
  static int Intercept(ENetHost* host, ENetEvent* event);
  bool OnDatagram();

  ENetHost* host_;
  const int socket_;
  std::function<bool()> beforeEach_;
  int read_ = 0;
};

}  // namespace platform::net
