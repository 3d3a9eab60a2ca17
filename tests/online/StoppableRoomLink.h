#pragma once
// The room server as a remote one reaches its clients, with a switch that stops it for good: Stop()
// drops every open connection (the server closed) and every later connection fails as one to an
// address where nothing listens.

#include <memory>
#include <set>

#include "platform/rooms/RoomLink.h"
#include "platform/rooms/RoomServer.h"

namespace brisora::test {

class StoppableRoomLink : public platform::rooms::RoomLink {
 public:
  explicit StoppableRoomLink(std::shared_ptr<platform::rooms::RoomServer> server) : server_(std::move(server)) {}

  void Stop() {
    stopped_ = true;
    for (uint32_t id : open_) server_->Drop(id, platform::rooms::DisconnectCause::ServerClosed);
  }

  uint32_t Open(std::shared_ptr<const platform::cloud::SessionLink> account) override {
    if (stopped_) {
      refused_.insert(++lastRefused_);
      return lastRefused_;
    }
    const uint32_t id = server_->Open(std::move(account));
    open_.insert(id);
    return id;
  }
  void Close(uint32_t id) override {
    open_.erase(id);
    if (!refused_.erase(id)) server_->Close(id);
  }
  bool Send(uint32_t id, platform::rooms::MessageQueue& out) override {
    if (!refused_.count(id)) return server_->Send(id, out);
    out.Clear();
    return true;
  }
  void Advance() override { server_->Advance(); }
  bool Receive(uint32_t id, platform::rooms::MessageQueue& in) override {
    if (!refused_.count(id)) return server_->Receive(id, in);
    platform::rooms::Message& m = in.Push(0, 0);
    m.kind = platform::rooms::MessageKind::Disconnected;
    m.code = static_cast<int32_t>(platform::rooms::DisconnectCause::ExceptionOnConnect);
    refused_.erase(id);
    return true;
  }
  double Now() const override { return server_->Now(); }
  void Drop(uint32_t id, platform::rooms::DisconnectCause cause) override { server_->Drop(id, cause); }

 private:
  std::shared_ptr<platform::rooms::RoomServer> server_;
  bool stopped_ = false;
  std::set<uint32_t> open_, refused_;
  uint32_t lastRefused_ = 0x80000000u;  // apart from the server's own ids
};

}  // namespace brisora::test
