#pragma once
// Reads an ENet host's waiting datagrams in a service call that ends right after the last of
// them, or after kPerCall of them, before ENet would send their acks alone: the acks then leave
// beside whatever the host's next flush or service call sends, in one datagram per peer.
// Installs itself as the host's intercept, which does nothing outside Service (the host may
// outlive it or go first); used on the host's thread only. A client that pumps once a frame
// should not hold its acks so: the sender's resends and tail delays grow with the frame.
// ENet's reads of the host's socket come here during Service (its socket read is taken over for
// the process, and passed on for every other socket and outside Service): the datagrams are read
// kBatch a system call, and a batch that came short tells that the socket is empty. Datagrams
// read ahead of the cap wait for the next call. A datagram larger than ENet's largest is
// dropped unread. The socket stamps each datagram's arrival (SO_TIMESTAMPNS).

#include <enet/enet.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <time.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/net/DatagramSlot.h"

namespace platform::net {

class DatagramReader {
 public:
  // Datagrams a service call reads at most: one below ENet's own cap, whose next read then
  // ends the call.
  static constexpr int kPerCall = 255;
  static constexpr int kBatch = 64;  // datagrams read a system call

  struct Read {
    int datagrams = 0;
    bool failed = false;  // ENet reported an error (a socket error)
    bool stoppedAtLast = false;  // the acks wait for the next send
    bool capped = false;  // it read kPerCall: more may wait
    double oldestArrival = 0;  // when the first datagram read reached the socket (CLOCK_REALTIME s; 0: none)
  };

  // `beforeEach` runs before ENet reads each datagram (the host's receivedData holds it); a datagram
  // it returns false for is dropped unread.
  explicit DatagramReader(ENetHost* host, std::function<bool()> beforeEach = {});
  DatagramReader(const DatagramReader&) = delete;
  DatagramReader& operator=(const DatagramReader&) = delete;

  // One service call: sends what is due, then reads up to kPerCall waiting datagrams.
  Read Service();

  // ENet's read of `socket`, when a reader serves it on this thread: false when none does.
  static bool ReceiveFor(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount,
                         int& result);

 private:
  static int Intercept(ENetHost* host, ENetEvent* event);
  bool OnDatagram();
  // The next datagram for ENet: its length, 0 when none waits, -1 to end the call.
  int Next(ENetAddress* address, ENetBuffer* buffers, size_t bufferCount);
  // Reads the next batch; false when the socket had none (or failed: `failed_`).
  bool Fill();

  ENetHost* host_;
  const int socket_;
  std::function<bool()> beforeEach_;
  int read_ = 0;
  int handed_ = 0;  // datagrams given to ENet this call
  bool stopped_ = false, failed_ = false, capped_ = false;
  bool drained_ = false;  // the last batch came short: the socket was empty then
  std::vector<DatagramSlot> slots_;
  std::vector<mmsghdr> headers_;
  struct Control {
    alignas(cmsghdr) char bytes[CMSG_SPACE(sizeof(timespec))];
  };
  std::vector<Control> control_;  // each datagram's arrival stamp
  double oldest_ = 0;
  int count_ = 0, next_ = 0;  // datagrams in the batch, and the next to hand
};

}  // namespace platform::net
