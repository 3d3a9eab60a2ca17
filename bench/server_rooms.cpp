// The room service of brisora-server over real loopback sockets: rooms of 15 clients, each room
// sending 500 remote calls a second to the others. Reports the server thread's CPU per message
// (in and out), its share of one core, and the delivery delay (send to receipt) at p50 and p99.
// Clients pump their link continuously (the transport's own delay) or at 60 frames a second as
// the game does (the delay then includes the wait for the receiver's next frame, and acks and
// sends ride on fewer datagrams). An iteration is one second of wall time under load.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/RemoteRoomLink.h"
#include "platform/rooms/RoomServer.h"
#include "server/RoomHost.h"

using namespace platform::rooms;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPerRoom = 15;
constexpr double kCallsPerRoomPerSecond = 500;
constexpr int kThreads = 8;

double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

struct Client {
  uint32_t conn = 0;
  bool joined = false;
  double nextSend = 0;
};

// One room's clients on one link (one ENet host), driven by one thread.
struct RoomClients {
  std::shared_ptr<platform::net::RemoteRoomLink> link;
  std::vector<Client> clients;
  std::vector<double> delays;
  uint64_t sent = 0;
  MessageQueue out, in;
  double nextFrame = 0;
};

class Load {
 public:
  Load(int rooms, int pumpHz) : server_(RoomServer::Create()), frame_(pumpHz > 0 ? 1.0 / pumpHz : 0) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    host_ = std::make_unique<platform::server::RoomHost>(server_, nullptr);
    ok_ = host_->Start("127.0.0.1", 0).ok();
    for (int r = 0; ok_ && r < rooms; ++r) {
      auto link = platform::net::RemoteRoomLink::Create({"127.0.0.1", host_->port()});
      if (!link.ok()) ok_ = false;
      else rooms_.push_back({*link, std::vector<Client>(kPerRoom), {}, 0, {}, {}});
    }
    if (ok_) ok_ = JoinAll();
  }
  bool ok() const { return ok_; }
  platform::server::RoomHost& host() { return *host_; }

  // One second of load; the delays of what arrived go to `delays`.
  void RunSecond(std::vector<double>& delays, uint64_t& sent) {
    const double end = Now() + 1.0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([this, t, end] {
        while (Now() < end) {
          for (size_t r = t; r < rooms_.size(); r += kThreads) {
            RoomClients& room = rooms_[r];
            const double now = Now();
            if (now < room.nextFrame) continue;
            room.nextFrame = room.nextFrame == 0 ? now + frame_ * r / rooms_.size() : room.nextFrame + frame_;
            if (room.nextFrame < now - 0.1) room.nextFrame = now;
            Drive(room, true);
          }
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
      });
    for (auto& th : threads) th.join();
    for (auto& room : rooms_) {
      delays.insert(delays.end(), room.delays.begin(), room.delays.end());
      room.delays.clear();
      sent += room.sent;
      room.sent = 0;
    }
  }

 private:
  bool JoinAll() {
    for (size_t r = 0; r < rooms_.size(); ++r)
      for (Client& c : rooms_[r].clients) {
        c.conn = rooms_[r].link->Open(nullptr);
        rooms_[r].out.Push(0, 0).kind = MessageKind::Connect;
        Message& join = rooms_[r].out.Push(0, 0);
        join.kind = MessageKind::JoinRoom;
        join.name = "room-" + std::to_string(r);
        join.code = static_cast<int32_t>(JoinMode::JoinOrCreate);
        join.flags = kFlagOpen | kFlagVisible;
        rooms_[r].link->Send(c.conn, rooms_[r].out);
      }
    const double deadline = Now() + 30;
    while (Now() < deadline) {
      bool all = true;
      for (auto& room : rooms_) {
        Drive(room, false);
        for (const Client& c : room.clients) all = all && c.joined;
      }
      if (all) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  void Drive(RoomClients& room, bool send) {
    room.link->Advance();
    const double now = Now();
    for (Client& c : room.clients) {
      room.link->Receive(c.conn, room.in);
      for (; !room.in.empty(); room.in.PopFront()) {
        const Message& m = room.in.front().msg;
        if (m.kind == MessageKind::JoinedRoom) c.joined = true;
        if (m.kind == MessageKind::Rpc && !m.args.empty()) room.delays.push_back(now - m.args[0].AsDouble());
      }
      if (!send || now < c.nextSend) continue;
      c.nextSend = std::max(c.nextSend, now - 0.1) + kPerRoom / kCallsPerRoomPerSecond;
      Message& call = room.out.Push(0, 0);
      call.kind = MessageKind::Rpc;
      call.code = static_cast<int32_t>(RpcTarget::Others);
      call.name = "Bench";
      call.text = "Ping";
      call.args.emplace_back(now);
      room.link->Send(c.conn, room.out);
      ++room.sent;
    }
  }

  std::shared_ptr<RoomServer> server_;
  std::unique_ptr<platform::server::RoomHost> host_;
  std::vector<RoomClients> rooms_;
  double frame_;
  bool ok_ = false;
};

void BM_ServerRooms(benchmark::State& state) {
  Load load(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!load.ok()) {
    state.SkipWithError("the clients did not all join");
    return;
  }
  std::vector<double> delays;
  uint64_t sent = 0;
  const auto before = load.host().stats();
  const double cpuBefore = load.host().cpuSeconds();
  for (auto _ : state) load.RunSecond(delays, sent);
  const double cpu = load.host().cpuSeconds() - cpuBefore;
  const auto after = load.host().stats();
  const double seconds = static_cast<double>(state.iterations());
  const double in = static_cast<double>(after.messagesIn - before.messagesIn);
  const double out = static_cast<double>(after.messagesOut - before.messagesOut);
  std::sort(delays.begin(), delays.end());
  auto pct = [&](double p) { return delays.empty() ? 0.0 : delays[static_cast<size_t>(p * (delays.size() - 1))]; };
  state.counters["sent_per_s"] = static_cast<double>(sent) / seconds;
  state.counters["delivered_per_s"] = static_cast<double>(delays.size()) / seconds;
  state.counters["server_cores"] = cpu / seconds;
  state.counters["server_us_per_msg_in"] = in > 0 ? cpu / in * 1e6 : 0;
  state.counters["server_us_per_delivery"] = out > 0 ? cpu / out * 1e6 : 0;
  state.counters["p50_ms"] = pct(0.50) * 1e3;
  state.counters["p99_ms"] = pct(0.99) * 1e3;
}
// {rooms, client pumps a second (0: continuously)}
BENCHMARK(BM_ServerRooms)
    ->ArgNames({"rooms", "pump_hz"})
    ->Args({5, 0})
    ->Args({50, 0})
    ->Args({50, 60})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
