// The room service of brisora-server over real loopback sockets: rooms of 15 clients, each room
// sending 500 remote calls a second to the others. Reports the server thread's CPU per message
// (in and out), its share of one core, and the delivery delay (send to receipt) at p50 and p99,
// with its parts: the way in (inbound, from the send to the server's pass that handled it, as
// the server stamped the relay), how long the server held a message at most (server_stay, from
// its datagram's arrival in the server's socket to the flush that sent it on; server_socket_wait
// is its part before the pass that read it began; server_held counts the messages that waited a
// pass or more for ENet to send what it held of their peer) and how late the clients' frames ran
// (client_late; a frame that runs late delays what it reads).
// Each client has its own link (socket), as each player's game has. Clients pump their link
// continuously (the transport's own delay) or at 60 frames a second as the game does (the delay
// then includes the wait for the receiver's next frame). The clients' own CPU and the datagrams
// the machine dropped for full socket buffers are reported beside (a drop costs a resend and
// delays its whole channel: the figures are then the machine's, not the server's), and so is how
// long the server's threads were ready but waited for a CPU (server_wait_for_cpu). An iteration is
// one second of wall time under load; the clients run on through the iterations. BM_ServerIdle: the server's CPU with silent clients.

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/PlainEnetRelay.h"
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

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// UDP datagrams the machine dropped so far for full receive buffers (every process's).
uint64_t UdpReceiveBufferErrors() {
  std::ifstream snmp("/proc/net/snmp");
  std::string line, header;
  while (std::getline(snmp, line)) {
    if (line.rfind("Udp:", 0) != 0) continue;
    if (header.empty()) {
      header = line;
      continue;
    }
    std::istringstream names(header), values(line);
    std::string name, value;
    while (names >> name && values >> value)
      if (name == "RcvbufErrors") return std::stoull(value);
  }
  return 0;
}

// How long the thread `tid` of this process was ready to run but waited for a CPU (the machine's
// load, not the thread's own cost).
double WaitForCpuSeconds(int tid) {
  std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/schedstat");
  double onCpuNs = 0, waitNs = 0;
  stat >> onCpuNs >> waitNs;
  return waitNs / 1e9;
}

struct Client {
  std::shared_ptr<platform::net::RemoteRoomLink> link;
  uint32_t conn = 0;
  bool joined = false;
  double nextSend = 0;
};

// One room's clients, driven by one thread.
struct RoomClients {
  std::vector<Client> clients;
  std::vector<double> delays, inbound, lateness;
  uint64_t sent = 0;
  MessageQueue out, in;
  double nextFrame = 0;
};

class Load {
 public:
  // `shards` 0: the plain relay serves the clients instead of the room service.
  Load(int rooms, int pumpHz, int shards) : server_(RoomServer::Create()), frame_(pumpHz > 0 ? 1.0 / pumpHz : 0) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    int port = 0;
    if (shards > 0) {
      host_ = std::make_unique<platform::server::RoomHost>(server_, nullptr);
      host_->set_peer_limits({.perAddress = 4096});  // every client is on loopback
      ok_ = host_->Start("127.0.0.1", 0, 2048, shards).ok();
      port = host_->port();
      serverClock_ = Now() - server_->Now();
    } else {
      relay_ = std::make_unique<PlainEnetRelay>();
      ok_ = relay_->ok();
      port = ok_ ? relay_->port() : 0;
    }
    rooms_.resize(rooms);
    for (auto& room : rooms_) {
      room.clients.resize(kPerRoom);
      for (Client& c : room.clients) {
        auto link = platform::net::RemoteRoomLink::Create({"127.0.0.1", port});
        if (!link.ok()) ok_ = false;
        else c.link = *link;
      }
    }
    if (ok_) ok_ = JoinAll();
  }
  bool ok() const { return ok_; }
  platform::server::RoomHost* host() { return host_.get(); }
  double serverCpuSeconds() const { return host_ ? host_->cpuSeconds() : relay_->cpuSeconds(); }
  double serverWaitSeconds() const {
    double total = 0;
    for (int tid : host_ ? host_->threadIds() : std::vector<int>{relay_->threadId()}) total += WaitForCpuSeconds(tid);
    return total;
  }

  // Starts the clients' threads: they drive their rooms' frames until Finish, with no pause
  // between the benchmark's iterations (a pause would make the next frames late).
  // `send` false: the clients only pump their links.
  void Start(bool send) {
    stop_ = false;
    // The rooms' frames start spread over one frame, as they run on.
    const double start = Now();
    for (size_t r = 0; r < rooms_.size(); ++r)
      if (frame_ > 0) rooms_[r].nextFrame = start + frame_ * r / rooms_.size();
    for (int t = 0; t < kThreads; ++t)
      threads_.emplace_back([this, t, send] {
        const double cpuStart = ThreadCpuSeconds();
        while (!stop_.load(std::memory_order_relaxed)) {
          for (size_t r = t; r < rooms_.size(); r += kThreads) {
            RoomClients& room = rooms_[r];
            const double now = Now();
            if (now < room.nextFrame) continue;
            if (room.nextFrame > 0 && frame_ > 0) room.lateness.push_back(now - room.nextFrame);
            room.nextFrame = room.nextFrame == 0 ? now + frame_ * r / rooms_.size() : room.nextFrame + frame_;
            if (room.nextFrame < now - 0.1) room.nextFrame = now;
            Drive(room, send);
          }
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        clientCpu_.fetch_add(ThreadCpuSeconds() - cpuStart);
      });
  }

  // Stops the clients; the delays of what arrived go to `delays`, the clients' frame lateness to
  // `lateness`. Returns the client threads' CPU seconds.
  double Finish(std::vector<double>& delays, std::vector<double>& inbound, std::vector<double>& lateness,
                uint64_t& sent) {
    stop_ = true;
    for (auto& th : threads_) th.join();
    threads_.clear();
    for (auto& room : rooms_) {
      delays.insert(delays.end(), room.delays.begin(), room.delays.end());
      room.delays.clear();
      inbound.insert(inbound.end(), room.inbound.begin(), room.inbound.end());
      room.inbound.clear();
      lateness.insert(lateness.end(), room.lateness.begin(), room.lateness.end());
      room.lateness.clear();
      sent += room.sent;
      room.sent = 0;
    }
    return clientCpu_.exchange(0);
  }

 private:
  bool JoinAll() {
    for (size_t r = 0; r < rooms_.size(); ++r)
      for (Client& c : rooms_[r].clients) {
        c.conn = c.link->Open(nullptr);
        rooms_[r].out.Push(0, 0).kind = MessageKind::Connect;
        Message& join = rooms_[r].out.Push(0, 0);
        join.kind = MessageKind::JoinRoom;
        join.name = "room-" + std::to_string(r);
        join.code = static_cast<int32_t>(JoinMode::JoinOrCreate);
        join.flags = kFlagOpen | kFlagVisible;
        c.link->Send(c.conn, rooms_[r].out);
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
    for (Client& c : room.clients) c.link->Advance();
    const double now = Now();
    for (Client& c : room.clients) {
      c.link->Receive(c.conn, room.in);
      for (; !room.in.empty(); room.in.PopFront()) {
        const Message& m = room.in.front().msg;
        if (m.kind == MessageKind::JoinedRoom) c.joined = true;
        if (m.kind != MessageKind::Rpc || m.args.empty()) continue;
        room.delays.push_back(now - m.args[0].AsDouble());
        room.inbound.push_back(m.time + serverClock_ - m.args[0].AsDouble());
      }
      if (!send || now < c.nextSend) continue;
      // A client's first call sets its pace; a late one catches up on at most 0.1 s of calls.
      c.nextSend = (c.nextSend == 0 ? now : std::max(c.nextSend, now - 0.1)) + kPerRoom / kCallsPerRoomPerSecond;
      Message& call = room.out.Push(0, 0);
      call.kind = MessageKind::Rpc;
      call.code = static_cast<int32_t>(RpcTarget::Others);
      call.name = "Bench";
      call.text = "Ping";
      call.args.emplace_back(now);
      c.link->Send(c.conn, room.out);
      ++room.sent;
    }
  }

  std::shared_ptr<RoomServer> server_;
  std::unique_ptr<platform::server::RoomHost> host_;
  std::unique_ptr<PlainEnetRelay> relay_;
  std::vector<RoomClients> rooms_;
  double frame_;
  double serverClock_ = 0;  // this clock's reading when the server's clock read 0
  bool ok_ = false;
  std::vector<std::thread> threads_;
  std::atomic<bool> stop_{false};
  std::atomic<double> clientCpu_{0};
};

// What the server did over the iterations, beside the clients' cost and the machine's drops (the
// room service's own figures only when it is the server).
struct Measure {
  explicit Measure(Load& load)
      : load_(load),
        stats_(load.host() ? load.host()->stats(true) : platform::server::RoomHost::Stats{}),
        cpu_(load.serverCpuSeconds()),
        wait_(load.serverWaitSeconds()),
        drops_(UdpReceiveBufferErrors()) {}
  void Report(benchmark::State& state, double clientCpu, uint64_t delivered) const {
    const double seconds = static_cast<double>(state.iterations());
    const double cpu = load_.serverCpuSeconds() - cpu_;
    state.counters["server_cores"] = cpu / seconds;
    state.counters["server_wait_for_cpu_ms_per_s"] = (load_.serverWaitSeconds() - wait_) / seconds * 1e3;
    state.counters["server_us_per_delivery"] = delivered > 0 ? cpu / static_cast<double>(delivered) * 1e6 : 0;
    state.counters["client_cores"] = clientCpu / seconds;
    state.counters["udp_drops_per_s"] = static_cast<double>(UdpReceiveBufferErrors() - drops_) / seconds;
    if (!load_.host()) return;
    const auto after = load_.host()->stats(true);
    const double in = static_cast<double>(after.messagesIn - stats_.messagesIn);
    state.counters["server_us_per_msg_in"] = in > 0 ? cpu / in * 1e6 : 0;
    state.counters["server_drops_per_s"] = static_cast<double>(after.socketDrops - stats_.socketDrops) / seconds;
    state.counters["longest_pass_ms"] = after.longestPassSeconds * 1e3;
    state.counters["datagrams_in_per_s"] = static_cast<double>(after.datagramsIn - stats_.datagramsIn) / seconds;
    state.counters["datagrams_out_per_s"] = static_cast<double>(after.datagramsOut - stats_.datagramsOut) / seconds;
    state.counters["packets_out_per_s"] = static_cast<double>(after.packetsOut - stats_.packetsOut) / seconds;
    state.counters["peer_slots"] = static_cast<double>(after.peerSlots);
    state.counters["passes_per_s"] = static_cast<double>(after.passes - stats_.passes) / seconds;
    auto stays = after;
    for (size_t i = 0; i < stays.stayMs.size(); ++i) {
      stays.stayMs[i] -= stats_.stayMs[i];
      stays.socketWaitMs[i] -= stats_.socketWaitMs[i];
    }
    state.counters["server_stay_p50_ms"] = stays.StayWithin(0.50) * 1e3;
    state.counters["server_stay_p99_ms"] = stays.StayWithin(0.99) * 1e3;
    state.counters["server_socket_wait_p99_ms"] = stays.SocketWaitWithin(0.99) * 1e3;
    state.counters["server_held_per_s"] = static_cast<double>(after.messagesHeld - stats_.messagesHeld) / seconds;
  }

 private:
  Load& load_;
  platform::server::RoomHost::Stats stats_;
  double cpu_, wait_;
  uint64_t drops_;
};

double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<ptrdiff_t>(p * (values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

void BM_ServerRooms(benchmark::State& state) {
  Load load(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  if (!load.ok()) {
    state.SkipWithError("the clients did not all join");
    return;
  }
  std::vector<double> delays, inbound, lateness;
  uint64_t sent = 0;
  double clientCpu = 0;
  const Measure measure(load);
  load.Start(true);
  for (auto _ : state) std::this_thread::sleep_for(std::chrono::seconds(1));
  clientCpu = load.Finish(delays, inbound, lateness, sent);
  measure.Report(state, clientCpu, delays.size());
  const double seconds = static_cast<double>(state.iterations());
  state.counters["sent_per_s"] = static_cast<double>(sent) / seconds;
  state.counters["delivered_per_s"] = static_cast<double>(delays.size()) / seconds;
  state.counters["p50_ms"] = Percentile(delays, 0.50) * 1e3;
  state.counters["p99_ms"] = Percentile(delays, 0.99) * 1e3;
  state.counters["inbound_p99_ms"] = Percentile(inbound, 0.99) * 1e3;
  state.counters["client_late_p99_ms"] = Percentile(lateness, 0.99) * 1e3;
}

void BM_ServerIdle(benchmark::State& state) {
  Load load(static_cast<int>(state.range(0)), 0, 1);
  if (!load.ok()) {
    state.SkipWithError("the clients did not all join");
    return;
  }
  std::vector<double> delays, inbound, lateness;
  uint64_t sent = 0;
  double clientCpu = 0;
  const Measure measure(load);
  load.Start(false);
  for (auto _ : state) std::this_thread::sleep_for(std::chrono::seconds(1));
  clientCpu = load.Finish(delays, inbound, lateness, sent);
  measure.Report(state, clientCpu, 0);
}
BENCHMARK(BM_ServerIdle)->ArgNames({"rooms"})->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// {rooms, client pumps a second (0: continuously), server threads (0: the plain relay)}. The
// relay and the room service take turns, at 50 rooms and 60 Hz clients, as the machine's load
// changes.
BENCHMARK(BM_ServerRooms)
    ->ArgNames({"rooms", "pump_hz", "threads"})
    ->Args({5, 0, 1})
    ->Args({50, 0, 1})
    ->Args({50, 60, 0})
    ->Args({50, 60, 1})
    ->Args({50, 60, 0})
    ->Args({50, 60, 1})
    ->Args({100, 60, 1})
    ->Args({100, 60, 0})
    ->Args({50, 0, 2})
    ->Args({50, 60, 2})
    ->Args({50, 60, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
