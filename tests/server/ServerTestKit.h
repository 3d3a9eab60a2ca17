#pragma once
// Shared by the server tests: a brisora-server in this process on a free loopback port (its
// data in a test folder), guests signed in over HTTP, and stepping Apps against the wall clock
// (a remote answer takes real time, not frames).

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tests/common/TempDir.h"
#include "platform/core/Harness.h"
#include "platform/data/Json.h"
#include "platform/net/RemoteRoomLink.h"
#include "server/BrisoraServer.h"

namespace servertest {

constexpr const char* kUserDb = "brisora-user-0.db.local";

struct Guest {
  std::string uid, token;
};

inline std::unique_ptr<platform::server::BrisoraServer> StartServer(const testkit::TempDir& dir) {
  platform::server::ServerOptions o;
  o.dataDir = dir / "server";
  o.port = 0;
  o.resourceDir = BRISORA_RESOURCE_DIR;
  auto s = platform::server::BrisoraServer::Start(o);
  return s.ok() ? std::move(*s) : nullptr;
}

inline Guest SignIn(httplib::Client& http) {
  auto res = http.Post("/.auth/anonymous", "{}", "application/json");
  if (!res || res->status != 200) return {};
  auto doc = platform::data::OrderedJson::parse(res->body, nullptr, false);
  return {doc.value("uid", std::string()), doc.value("token", std::string())};
}

inline httplib::Headers Bearer(const Guest& g) { return {{"Authorization", "Bearer " + g.token}}; }

inline std::string UserPath(const std::string& uid, const std::string& rest = {}) {
  return std::string("/") + kUserDb + "/users/" + uid + (rest.empty() ? "" : "/" + rest) + ".json";
}

// Opens a connection on `link` that asks to join room "r" (made when new); its id.
inline uint32_t AskToJoin(platform::net::RemoteRoomLink& link) {
  using namespace platform::rooms;
  const uint32_t conn = link.Open(nullptr);
  MessageQueue out;
  out.Push(0, 0).kind = MessageKind::Connect;
  Message& join = out.Push(0, 0);
  join.kind = MessageKind::JoinRoom;
  join.name = "r";
  join.code = static_cast<int32_t>(JoinMode::JoinOrCreate);
  join.flags = kFlagOpen | kFlagVisible;
  link.Send(conn, out);
  return conn;
}

// Steps the harness about once a millisecond until `done` or `seconds` of wall time.
inline bool RunUntilReal(platform::Harness& h, const std::function<bool()>& done, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    h.Step();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace servertest
