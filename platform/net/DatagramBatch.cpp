/*
 * Gathers datagrams for one socket and hands them to the system together. Open records the batch
 * in a thread-local pointer; enet_socket_send then offers each send to SendFor, which copies it
 * into that batch or declines, and a declined send goes on to ENet's own function. Close clears
 * the pointer and sends what is held.
 */
#include "platform/net/DatagramBatch.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

namespace platform::net {

namespace {

thread_local DatagramBatch* sending = nullptr;

}  // namespace

DatagramBatch::DatagramBatch(ENetSocket socket) : socket_(socket), slots_(kPerCall), headers_(kPerCall) {}

DatagramBatch::~DatagramBatch() {
  if (open_) Close();
}

void DatagramBatch::Open() {
  open_ = true;
  sending = this;
}

void DatagramBatch::Close() {
  if (sending == this) sending = nullptr;
  open_ = false;
  SendHeld();
}

bool DatagramBatch::SendFor(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                            size_t bufferCount, int& result) {
  if (!sending || sending->socket_ != socket || !address) return false;
  result = sending->Add(*address, buffers, bufferCount);
  return true;
}

int DatagramBatch::Add(const ENetAddress& address, const ENetBuffer* buffers, size_t bufferCount) {
  size_t size = 0;
  for (size_t i = 0; i < bufferCount; ++i) size += buffers[i].dataLength;
  if (size > sizeof(DatagramSlot::bytes)) return -1;  // ENet never sends one so large
  // A full batch is sent early: the 129th datagram first pushes out the 128 held, then takes slot
  // 0.
  if (held_ == kPerCall) SendHeld();
  DatagramSlot& slot = slots_[held_];
  size_t at = 0;
  for (size_t i = 0; i < bufferCount; ++i) {
    // The pieces are joined in the slot's own memory, so the caller may reuse its buffers once
    // this returns.
    std::memcpy(slot.bytes + at, buffers[i].data, buffers[i].dataLength);
    at += buffers[i].dataLength;
  }
  slot.io = {slot.bytes, size};
  slot.peer = {};
  slot.peer.sin_family = AF_INET;
  slot.peer.sin_addr.s_addr = address.host;
  // ENet keeps the host in network byte order but the port in host order, so only the port is
  // converted.
  slot.peer.sin_port = htons(address.port);
  ++held_;
  // ENet is told the full size was sent, although the datagram is still waiting; a later refusal
  // shows only in refused_.
  return static_cast<int>(size);
}

void DatagramBatch::SendHeld() {
  for (int i = 0; i < held_; ++i) {
    slots_[i].Describe(headers_[i]);
  }
  int at = 0;
  while (at < held_) {
    // The system may take only some: if 4 of 10 go out, the next call starts at the fifth. An
    // error concerns the first datagram offered, so passing over that one lets the rest go.
    const int sent = sendmmsg(socket_, headers_.data() + at, static_cast<unsigned>(held_ - at), MSG_NOSIGNAL);
    if (sent > 0) {
      at += sent;
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else {
      ++refused_;  // that datagram is lost, as one ENet fails to send is
      ++at;
    }
  }
  held_ = 0;
}

}  // namespace platform::net

// ENet sends through this function: on a socket a DatagramBatch is open for, the datagram waits
// for the batch's close; any other is sent as ENet sends it.
extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t bufferCount) {
  int result;
  if (platform::net::DatagramBatch::SendFor(socket, address, buffers, bufferCount, result)) return result;
  using Send = int (*)(ENetSocket, const ENetAddress*, const ENetBuffer*, size_t);
  // RTLD_NEXT finds the definition that follows this one in search order; the static keeps it
  // after a single lookup.
  static const auto next = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "enet_socket_send"));
  return next(socket, address, buffers, bufferCount);
}
