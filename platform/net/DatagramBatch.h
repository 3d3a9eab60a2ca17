#pragma once
// Gathers what ENet sends on one socket while a batch is open and sends it when it closes, up to
// kPerCall datagrams a system call. ENet's socket send is taken over for the process: a socket no
// batch of this thread is open for sends at once, as ENet sends. Used on one thread at a time;
// batches do not nest.

#include <enet/enet.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <vector>

#include "platform/net/DatagramSlot.h"

namespace platform::net {

class DatagramBatch {
 public:
  static constexpr int kPerCall = 128;

  explicit DatagramBatch(ENetSocket socket);
  DatagramBatch(const DatagramBatch&) = delete;
  DatagramBatch& operator=(const DatagramBatch&) = delete;
  ~DatagramBatch();

  void Open();
  // Sends what the batch holds.
  void Close();
  // What a batch's sends left unsent (the system refused them; ENet resends what was reliable).
  uint64_t refused() const { return refused_; }

  // ENet's send on `socket`, when a batch of this thread is open for it: false when none is.
  static bool SendFor(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers, size_t bufferCount,
                      int& result);

 private:
  int Add(const ENetAddress& address, const ENetBuffer* buffers, size_t bufferCount);
  void SendHeld();

  const ENetSocket socket_;
  std::vector<DatagramSlot> slots_;
  std::vector<mmsghdr> headers_;
  int held_ = 0;
  bool open_ = false;
  uint64_t refused_ = 0;
};

}  // namespace platform::net
