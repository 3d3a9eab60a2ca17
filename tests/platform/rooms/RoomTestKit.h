#pragma once
// Several Apps with room clients on one test server, and a report recorder per client.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"

namespace rooms_test {

using namespace platform;
using namespace platform::rooms;

// Records every report as a line ("joined", "entered 3", "left 2 u2", "master 1", ...).
struct Recorder : RoomCallbacks {
  std::vector<std::string> lines;
  std::vector<OperationResponse> answers;
  std::vector<PropertyTable> roomChanges;

  void Add(std::string s) { lines.push_back(std::move(s)); }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
  }
  bool Has(const std::string& prefix) const { return Count(prefix) > 0; }

  void OnConnected() override { Add("connected"); }
  void OnConnectedToMaster() override { Add("master-server"); }
  void OnDisconnected(DisconnectCause c) override { Add(std::string("disconnected ") + ToString(c)); }
  void OnJoinedLobby() override { Add("lobby"); }
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
    for (const auto& r : rooms) Add("listed " + r.name + (r.removedFromList ? " removed" : ""));
  }
  void OnCreatedRoom() override { Add("created"); }
  void OnJoinedRoom() override { Add("joined"); }
  void OnJoinRoomFailed(int code, const std::string& msg) override { Add("join-failed " + std::to_string(code) + " " + msg); }
  void OnCreateRoomFailed(int code, const std::string& msg) override { Add("create-failed " + std::to_string(code) + " " + msg); }
  void OnLeftRoom() override { Add("left-room"); }
  void OnPlayerEnteredRoom(const Player& p) override { Add("entered " + std::to_string(p.actorNumber())); }
  void OnPlayerLeftRoom(const Player& p) override {
    Add("left " + std::to_string(p.actorNumber()) + " " + p.customProperties().Get("UserId").AsText());
  }
  void OnMasterClientSwitched(const Player& p) override { Add("master " + std::to_string(p.actorNumber())); }
  void OnRoomPropertiesUpdate(const PropertyTable& changed) override {
    roomChanges.push_back(changed);
    Add("room-props " + changed.ToString());
  }
  void OnPlayerPropertiesUpdate(const Player& p, const PropertyTable& changed) override {
    Add("player-props " + std::to_string(p.actorNumber()) + " " + changed.ToString());
  }
  void OnFriendListUpdate(const std::vector<FriendInfo>& friends) override { Add("friends " + std::to_string(friends.size())); }
  void OnOperationResponse(const OperationResponse& r) override { answers.push_back(r); }
};

struct Peer {
  App* app = nullptr;
  RoomClient* client = nullptr;
  Recorder rec;
  RoomClient* operator->() const { return client; }
  int actor() const { return client->LocalPlayer().actorNumber(); }
};

inline RoomOptions WorldOptions() {
  RoomOptions o;
  o.maxPlayers = 15;
  o.publishUserId = true;
  return o;
}

class RoomFixture : public ::testing::Test {
 protected:
  // The server follows the stepped game time; peers without a backend account keep the ids they
  // claim unless `trustClaims` is off.
  explicit RoomFixture(RoomServerSettings settings = {}, bool trustClaims = true)
      : server(RoomServer::Create(Stepped(std::move(settings), trustClaims))) {}
  RoomServerSettings Stepped(RoomServerSettings s, bool trustClaims) {
    s.clock = [this] { return h.seconds(); };
    s.trustClaimedUserIds = trustClaims;
    return s;
  }
  // A client speaking the protocol directly, joined to `room`: its connection id.
  uint32_t RawJoin(const std::string& room, const std::string& claimedId = "raw", uint32_t group = 0) {
    const uint32_t raw = server->Open(nullptr, group);
    MessageQueue out;
    Message& hello = out.Push(0, 0);
    hello.kind = MessageKind::Connect;
    hello.props = {{"appVersion", "19"}, {"userId", claimedId}};
    Message& join = out.Push(0, 0);
    join.kind = MessageKind::JoinRoom;
    join.name = room;
    join.code = static_cast<int32_t>(JoinMode::JoinOrCreate);
    join.flags = kFlagOpen | kFlagVisible | kFlagBroadcastProps;
    server->Send(raw, out);
    Settle();
    server->Advance();  // there may be no App to advance it
    return raw;
  }
  // Sends `m` from connection `raw` and lets it arrive.
  void RawSend(uint32_t raw, const Message& m) {
    MessageQueue out;
    out.PushCopy(m, 0, 0);
    server->Send(raw, out);
    Settle();
    server->Advance();
  }
  // What connection `raw` received since it last looked.
  std::vector<Message> RawReceive(uint32_t raw) {
    MessageQueue in;
    server->Receive(raw, in);
    std::vector<Message> got;
    for (; !in.empty(); in.PopFront()) got.push_back(in.front().msg);
    return got;
  }

  Peer& AddPeer(const std::string& userId, const std::string& version = "19") {
    auto p = std::make_unique<Peer>();
    p->app = &h.AddApp();
    p->client = &RoomClient::Attach(*p->app, server);
    p->client->settings().appVersion = version;
    p->client->settings().userId = userId;
    p->client->SetNickName(userId);
    p->client->AddCallbackTarget(&p->rec);
    peers.push_back(std::move(p));
    return *peers.back();
  }

  bool Connect(Peer& p) {
    return p->ConnectUsingSettings() && h.RunUntil([&] { return p->IsConnectedAndReady(); });
  }
  // Connects when needed and joins or creates `room`; false when the join failed.
  bool Join(Peer& p, const std::string& room, const RoomOptions& options = WorldOptions()) {
    if (!p->IsConnected() && !Connect(p)) return false;
    if (!p->JoinOrCreateRoom(room, options)) return false;
    h.RunUntil([&] { return p->InRoom() || p->IsConnectedAndReady(); });
    return p->InRoom();
  }
  // Steps until every client has taken what the server sent so far.
  void Settle(int frames = 20) { h.Step(frames); }

  std::shared_ptr<RoomServer> server;
  std::vector<std::unique_ptr<Peer>> peers;  // outlive the Apps that report to them
  Harness h;
};

}  // namespace rooms_test
