#pragma once
// What the room server takes from a client: the size of texts, property tables, argument lists
// and whole messages, and finite numbers only. The server drops a message past a limit whole
// (nothing of it is relayed or answered); the decoder refuses such bytes before it builds anything
// big. What the server holds for a room goes out to a newcomer within these same limits: a room's
// or a player's table stops growing where its one message would be refused, and the objects a room
// keeps for late joiners stop at maxBufferedBytes.

#include <cstddef>

#include "platform/rooms/Message.h"

namespace platform::rooms {

struct MessageLimits {
  size_t maxBytes = 256 * 1024;     // texts, keys and values of one message together
  size_t maxTextBytes = 32 * 1024;  // one text: a name, a key or a text value
  size_t maxKeys = 256;             // one property table of a message
  size_t maxBufferedBytes = 8 * 1024 * 1024;  // the objects a room keeps for late joiners, together
  size_t maxArgs = 64;              // remote-call arguments or instantiation data
  size_t maxFriendIds = 256;        // user ids of one friend search

  // How many arguments a message of `kind` may carry.
  size_t ArgsOf(MessageKind kind) const { return kind == MessageKind::FindFriends ? maxFriendIds : maxArgs; }
  // Why `m` is refused; null when it is within the limits.
  const char* Refusal(const Message& m) const;
  // Whether a table the server holds still fits the message it reaches a newcomer in, beside
  // that message's own texts.
  bool Holds(const PropertyTable& table) const;
  // Holds for `held` with `changes` merged into it, without making that table.
  bool HoldsMerged(const PropertyTable& held, const PropertyTable& changes) const;
  // The bytes of `m` the limits count.
  size_t BytesOf(const Message& m) const;
};

}  // namespace platform::rooms
