#pragma once
// Where a room lives when several servers share a room directory: a room is made on the server
// that claims it, and a join that reaches another server is told that server's room address.
// Called under the room server's lock; an implementation answers from its own store quickly.

#include <string>

namespace platform::rooms {

class RoomPlacement {
 public:
  virtual ~RoomPlacement() = default;
  // Before a room `key` is made here: "" when this server now holds it, else the room address
  // ("host:port") of the live server that does.
  virtual std::string Claim(const std::string& key) = 0;
  // The room address of the server holding `key`; "" when no live server does.
  virtual std::string Locate(const std::string& key) = 0;
  // The room `key` of this server closed.
  virtual void Release(const std::string& key) = 0;
};

}  // namespace platform::rooms
