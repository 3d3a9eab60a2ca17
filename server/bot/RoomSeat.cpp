/*
 * Keeps a bot in its room through a small state machine that Step drives. open_ says that a
 * connection was opened, seated_ that the join was confirmed. Enter opens the connection and asks
 * for the seat, and Step reads the replies. A loss closes the connection and sets a retry time,
 * after which Step calls Enter again. Calls go out only while seated.
 */
#include "server/bot/RoomSeat.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rooms/Message.h"
#include "platform/rooms/MessageQueue.h"

namespace platform::server {

using platform::rooms::Message;
using platform::rooms::MessageKind;
using platform::rooms::MessageQueue;

RoomSeat::RoomSeat(const std::vector<platform::net::ServerAddress>& servers, size_t first, std::string room)
    : room_(std::move(room)) {
  std::vector<platform::net::ServerAddress> order(servers);
  std::rotate(order.begin(), order.begin() + static_cast<long>(first % order.size()), order.end());
  auto link = platform::net::RemoteRoomLink::Create(order.front());
  // Without a link, link_ stays null: Step then returns at once and the seat is never taken.
  if (!link.ok()) return;
  link_ = *link;
  link_->SetAddresses(order);
  Enter();
}

void RoomSeat::Enter() {
  conn_ = link_->Open(nullptr);
  open_ = true;
  MessageQueue out;
  out.Push(0, 0).kind = MessageKind::Connect;
  Message& join = out.Push(0, 0);
  join.kind = MessageKind::JoinRoom;
  join.name = room_;
  join.code = static_cast<int32_t>(platform::rooms::JoinMode::JoinOrCreate);
  join.flags = platform::rooms::kFlagOpen | platform::rooms::kFlagVisible;
  link_->Send(conn_, out);
}

void RoomSeat::Step() {
  if (!link_) return;
  if (!open_) {
    if (Clock::now() >= retryAt_) Enter();
    return;
  }
  link_->Advance();
  MessageQueue in;
  link_->Receive(conn_, in);
  bool lost = false;
  for (; !in.empty(); in.PopFront()) {
    const Message& m = in.front().msg;
    if (m.kind == MessageKind::JoinedRoom) {
      // The first join follows no loss, so lostAt_ holds no time to measure from yet.
      if (losses_ > 0) longestAway_ = std::max(longestAway_, std::chrono::duration<double>(Clock::now() - lostAt_).count());
      seated_ = true;
    } else if (m.kind == MessageKind::Rpc && m.text == "Stamp") {
      // The name field holds steady clock ticks written by Stamp, so the difference means
      // something only when the sender shares this clock.
      const auto sent = Clock::time_point(Clock::duration(std::atoll(m.name.c_str())));
      delays_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    } else if (m.kind == MessageKind::Disconnected || m.kind == MessageKind::JoinFailed) {
      lost = true;
    }
  }
  if (!lost) return;
  // A failed retry leaves lostAt_ alone: a seat lost at 10.0 s and regained at 10.9 s after two
  // refusals is one loss with 0.9 s away.
  if (seated_) {
    ++losses_;
    lostAt_ = Clock::now();
  }
  seated_ = false;
  link_->Close(conn_);
  open_ = false;
  retryAt_ = Clock::now() + std::chrono::milliseconds(200);
}

void RoomSeat::Stamp() { Call("Stamp", std::to_string(Clock::now().time_since_epoch().count())); }

void RoomSeat::Call(const std::string& method, const std::string& text) {
  if (!seated_) return;
  MessageQueue out;
  Message& call = out.Push(0, 0);
  call.kind = MessageKind::Rpc;
  call.code = static_cast<int32_t>(platform::rooms::RpcTarget::All);
  // The method travels in text and its argument in name; Step reads them back the same way.
  call.text = method;
  call.name = text;
  link_->Send(conn_, out);
}

}  // namespace platform::server
