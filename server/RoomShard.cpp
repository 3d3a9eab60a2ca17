/*
 * Serves one UDP room socket on its own thread, moving messages between ENet peers and a
 * RoomServer shared with the sibling shards. Loop waits for work, then Pass settles Hellos checked
 * elsewhere, reads datagrams, hands decoded messages over, collects what is due and flushes. The
 * peer tables belong to that thread while it runs and take no lock; other threads reach the shard
 * through its eventfd, its atomic counters and a mutex-guarded box of checked Hellos. The thread
 * has to be joined before the host and its peers are torn down.
 */
#include "server/RoomShard.h"

#include <enet/enet.h>

#include <linux/sock_diag.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/cloud/SessionLink.h"
#include "platform/core/Log.h"
#include "platform/net/DatagramScan.h"
#include "platform/net/RoomPacket.h"

namespace platform::server {

using platform::net::RoomPacket;
using platform::rooms::Message;

namespace {

constexpr double kClockEverySeconds = 1.0;
constexpr int kIdleWaitMs = 100;  // no peers: a connection attempt wakes the loop
constexpr int kQuietMs = static_cast<int>(RoomShard::kQuietSeconds * 1000);
constexpr auto kQuiet = std::chrono::milliseconds(kQuietMs);
constexpr auto kGap = std::chrono::microseconds(static_cast<int>(RoomShard::kGapSeconds * 1e6));
constexpr size_t kMessageOverheadBytes = 64 * 1024;  // a message's fixed fields and framing, generously
// A late Hello is noticed at a sweep, so with a 3 s limit a peer may last about 3.25 s.
constexpr auto kSweepEvery = std::chrono::milliseconds(250);

// The address without its port: it keys the per-address count, so connections from different ports
// of one address add up.
std::string IpOf(const ENetAddress& a) {
  char ip[64] = "?";
  enet_address_get_host_ip(&a, ip, sizeof ip);
  return ip;
}

std::string AddressOf(const ENetAddress& a) { return IpOf(a) + ":" + std::to_string(a.port); }

// The shard's thread sleeps between short passes, and what came waits through each wake-up: on a
// busy machine a wake-up waits for the running thread's slice to end. A short slice lets it take
// the CPU at once, with the same share of it as before (the nice level stays). Linux 6.12 and
// later; an older kernel ignores the slice.
void AskForShortSlices() {
  struct {
    // Field order and widths follow the kernel's sched_attr, 48 bytes in all; the kernel reads the
    // struct by this layout and the size given in it.
    uint32_t size, policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime, deadline, period;
  } attr{};
  attr.size = sizeof attr;
  attr.policy = SCHED_OTHER;
  // getpriority may return -1 as a real nice level, so only errno tells a failure, and it has to
  // be cleared first.
  errno = 0;
  attr.nice = getpriority(PRIO_PROCESS, 0);
  if (errno != 0) return;
  // In nanoseconds: 0.0002 s becomes 200000.
  attr.runtime = static_cast<uint64_t>(RoomShard::kSliceSeconds * 1e9);
  // Pid 0 means the calling thread, so this has to run on the shard's own thread. The result is
  // ignored: when refused, the thread keeps the scheduling it had.
  syscall(SYS_sched_setattr, 0, &attr, 0);
}

}  // namespace

// Members initialise in the order the header declares them: rooms_ comes before maxBeforeHello_
// and group_, which both read through it.
RoomShard::RoomShard(ENetHost* host, std::shared_ptr<platform::rooms::RoomServer> rooms,
                     const BackendGateway* gateway, PeerLimits limits)
    : host_(host),
      slots_(host),
      reader_(host, [this] { return BeforeDatagram(); }),
      batch_(host->socket),
      rooms_(std::move(rooms)),
      gateway_(gateway),
      limits_(limits),
      maxBeforeHello_(rooms_->settings().limits.maxBytes + kMessageOverheadBytes),
      wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      group_(rooms_->AddGroup()) {
  checked_->shard = this;
  // One entry for each slot, sized once: OnConnect and Forget index it by slot without a range
  // check, and SendClock takes the slot number modulo its size.
  bySlot_.resize(slots_.capacity());
}

// The slot is the peer's offset in ENet's array. A pointer below the array wraps to a huge index
// and fails the range check. Null also means a slot without a Peer, such as a connection refused
// at its address cap.
RoomShard::Peer* RoomShard::PeerIn(const ENetPeer* peer) const {
  const size_t slot = static_cast<size_t>(peer - host_->peers);
  return slot < bySlot_.size() ? bySlot_[slot] : nullptr;
}

RoomShard::~RoomShard() {
  {
    // Waits for a gateway callback that is under way; later ones find null and return, so none
    // touches the shard while it goes.
    std::lock_guard lock(checked_->mutex);
    checked_->shard = nullptr;
  }
  // From here on the thread is joined and the peer tables can be used without it.
  Halt();
  slots_.Restore();
  // This kind of disconnect raises no event, so the room connections are closed by hand below.
  for (auto& [peer, p] : peers_) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(host_);
  enet_host_destroy(host_);
  for (auto& [peer, p] : peers_)
    if (p->conn) rooms_->Close(p->conn);
  // Closed last: the callbacks are cut off and the thread has ended, so neither uses a descriptor
  // that is gone.
  if (wakeFd_ >= 0) close(wakeFd_);
}

// The siblings are stored before the thread exists, which lets the thread read them without a
// lock.
void RoomShard::Start(std::vector<RoomShard*> siblings) {
  siblings_ = std::move(siblings);
  thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "room-host");
    threadId_ = static_cast<int>(gettid());
    AskForShortSlices();
    Loop();
  });
}

// The flag is set before the wake, so a loop that leaves its poll sees it. A second call finds
// nothing to join, which lets both RoomHost::Stop and the destructor halt a shard.
void RoomShard::Halt() {
  stop_ = true;
  Wake();
  if (thread_.joinable()) thread_.join();
}

void RoomShard::Wake() {
  // An eventfd adds up what is written, so several wakes before the next read become one pass. A
  // write that fails because the counter is full loses nothing: the descriptor is readable
  // already.
  const uint64_t one = 1;
  if (wakeFd_ >= 0) [[maybe_unused]] auto n = write(wakeFd_, &one, sizeof one);
}

void RoomShard::WakeSiblings() {
  for (RoomShard* s : siblings_) s->Wake();
}

// Adds to `total` rather than setting it, so a caller can sum shards; the longest pass is the
// maximum instead. Each counter is read by itself while the thread runs, so the figures may be a
// few messages apart.
void RoomShard::AddTo(Stats& total, bool restartLongestPass) const {
  total.peers += peersOpen_.load(std::memory_order_relaxed);
  total.refusedPeers += refusedPeers_.load(std::memory_order_relaxed);
  total.packetsIn += packetsIn_;
  total.messagesIn += messagesIn_;
  total.packetsOut += packetsOut_;
  total.messagesOut += messagesOut_;
  total.malformed += malformed_;
  total.datagramsIn += datagramsIn_;
  total.datagramsOut += datagramsOut_;
  total.passes += passes_;
  total.peerSlots += peerSlots_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < stayMs_.size(); ++i) {
    total.stayMs[i] += stayMs_[i].load(std::memory_order_relaxed);
    total.socketWaitMs[i] += socketWaitMs_[i].load(std::memory_order_relaxed);
  }
  total.messagesHeld += messagesHeld_.load(std::memory_order_relaxed);
  uint32_t meminfo[SK_MEMINFO_VARS] = {};
  socklen_t size = sizeof meminfo;
  // The kernel reports how many bytes it filled. The drop count is entry 8 of 4 bytes each, so it
  // is there only when more than 32 bytes came back.
  if (getsockopt(host_->socket, SOL_SOCKET, SO_MEMINFO, meminfo, &size) == 0 && size > SK_MEMINFO_DROPS * 4)
    total.socketDrops += meminfo[SK_MEMINFO_DROPS];
  // The exchange reads and restarts the figure in one step.
  const double longest = restartLongestPass ? longestPass_.exchange(0) : longestPass_.load();
  total.longestPassSeconds = std::max(total.longestPassSeconds, longest);
}

double RoomShard::cpuSeconds() const {
  clockid_t id;
  timespec ts{};
  if (pthread_getcpuclockid(const_cast<std::thread&>(thread_).native_handle(), &id) != 0 ||
      clock_gettime(id, &ts) != 0)
    return 0;
  // Whole seconds plus nanoseconds: 2 s and 500000000 ns give 2.5.
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

void RoomShard::Loop() {
  lastReadEnd_ = std::chrono::steady_clock::now();
  bool more = false;
  while (!stop_) {
    const bool sendAll = WaitForWork(more);
    // The wait may have ended because of Halt; no pass starts then.
    if (stop_) break;
    const auto start = std::chrono::steady_clock::now();
    lastPass_ = start;
    // Under steady traffic poll never times out, so the time since the last send is checked too:
    // delayed messages still go out within about 8 ms.
    more = Pass(sendAll || start - lastSendAll_ >= kQuiet);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    longestPass_ = std::max(longestPass_.load(), took);
  }
}

bool RoomShard::WaitForWork(bool more) {
  bool quiet = false;
  if (!more) {
    pollfd fds[2] = {{host_->socket, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    // Zero is a time-out and a negative result an error or a signal; both count as quiet and lead
    // to a full send.
    quiet = poll(fds, 2, peers_.empty() ? kIdleWaitMs : kQuietMs) <= 0;
    // What comes over the next moments joins this pass: a pass per datagram would cost more than
    // it saves.
    if (!quiet) std::this_thread::sleep_until(lastPass_ + kGap);
  }
  // The read resets the counter, otherwise poll would return at once for ever. It is done even
  // when datagrams wait, so a sibling's wake is taken into this pass; without a wake the
  // non-blocking read simply fails.
  uint64_t count;
  const bool woken = read(wakeFd_, &count, sizeof count) == sizeof count;  // also while it slept
  return quiet || woken;
}

// The order matters: what was read is handed over and the server advanced before SendDue collects,
// so a message can reach its receivers in the pass that read it.
bool RoomShard::Pass(bool sendAll) {
  const auto start = std::chrono::steady_clock::now();
  const uint64_t messagesBefore = messagesIn_;
  batch_.Open();
  TakeChecked();
  const bool more = Receive();
  batch_.Close();
  const auto readEnd = std::chrono::steady_clock::now();
  // Looked at before HandOver empties the list. Admitted and Forget may have set the flag already.
  moved_ = moved_ || !inbound_.empty();
  HandOver();
  rooms_->Advance();
  // Only what this pass moved, a sibling's wake or the clock (delayed messages) brings peers
  // messages: a pass that read acks alone skips the walk over every connection.
  if (moved_) WakeSiblings();
  const bool sending = moved_ || sendAll || !backlog_.empty();
  if (sending) {
    SendDue();
    lastSendAll_ = readEnd;
  }
  // Cleared before CloseSilent, which may set it again through Forget: the next pass then sends
  // what that departure caused.
  moved_ = false;
  batch_.Open();
  // SendClock stands first so that short-circuiting never skips it. A pass that read nothing but
  // acks has nothing to send to peers, yet still flushes for acksHeld_.
  if (SendClock() || sending || acksHeld_) enet_host_flush(host_);
  acksHeld_ = false;
  CloseSilent();
  batch_.Close();
  slots_.Fit();
  peerSlots_.store(slots_.walked(), std::memory_order_relaxed);
  CountPass(start, readEnd, messagesBefore);
  return more;
}

void RoomShard::CountPass(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point readEnd,
                          uint64_t messagesBefore) {
  // Unsigned 32-bit subtraction stays right when ENet's counter wraps: from 4294967290 to 4 gives
  // 10.
  datagramsIn_ += host_->totalReceivedPackets - lastReceived_;
  datagramsOut_ += host_->totalSentPackets - lastSent_;
  lastReceived_ = host_->totalReceivedPackets;
  lastSent_ = host_->totalSentPackets;
  ++passes_;
  // What this pass read reached the socket with its oldest datagram, or else after the previous
  // read ended.
  const auto now = std::chrono::steady_clock::now();
  // The fallback for datagrams without a time stamp: they cannot have waited since before the
  // previous read ended.
  auto stay = now - lastReadEnd_;
  lastReadEnd_ = readEnd;
  // Returns only after lastReadEnd_ moved on, so a pass without messages does not lengthen the
  // next one's stay.
  if (messagesIn_ == messagesBefore) return;
  if (oldestArrival_ > 0) {
    timespec real{};
    clock_gettime(CLOCK_REALTIME, &real);
    // The stamp is wall-clock time, so it is compared with the wall clock; a clock set back would
    // give a negative stay, held at 0.
    const double seconds = std::max(0.0, static_cast<double>(real.tv_sec) + real.tv_nsec / 1e9 - oldestArrival_);
    stay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  }
  const uint64_t messages = messagesIn_ - messagesBefore;
  // 3.7 ms falls in bucket 3, 300 ms in the last one, 255, and a negative time in 0.
  const auto bucket = [](std::chrono::steady_clock::duration d) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    return std::min(static_cast<size_t>(std::max<int64_t>(ms, 0)), std::tuple_size_v<Stats::Buckets> - 1);
  };
  stayMs_[bucket(stay)].fetch_add(messages, std::memory_order_relaxed);
  // Taking the pass's own time off leaves the wait: a stay of 5.4 ms in a pass of 2 ms counts in
  // bucket 5 above and in bucket 3 here.
  socketWaitMs_[bucket(stay - (now - start))].fetch_add(messages, std::memory_order_relaxed);
}

// Walks up the buckets until enough messages are seen and returns that bucket's upper bound. With
// 6 messages in bucket 0 and 4 in bucket 2, a share of 0.5 gives 0.001 and 0.9 gives 0.003. No
// messages give 0.
double RoomShard::Stats::Within(const Buckets& ms, double share) {
  uint64_t total = 0;
  for (uint64_t n : ms) total += n;
  if (total == 0) return 0;
  uint64_t seen = 0;
  for (size_t i = 0; i < ms.size(); ++i) {
    seen += ms[i];
    if (seen >= share * total) return (i + 1) / 1000.0;
  }
  return ms.size() / 1000.0;
}

bool RoomShard::Receive() {
  // Without an event to fill, ENet queues what the datagrams bring; a peer whose handshake just
  // ended only takes data once its connection is dispatched, so the queue is drained before each
  // datagram (BeforeDatagram).
  const auto read = reader_.Service();
  acksHeld_ = acksHeld_ || read.datagrams > 0;
  oldestArrival_ = read.oldestArrival;
  // BeforeDatagram drains the queue ahead of each datagram, so what the last one brought is still
  // queued here.
  DispatchQueued();
  if (read.capped) return true;
  return !read.stoppedAtLast && read.datagrams > 0 && read.failed;
}

// inbound_ points into the peers' own queues, so this must run before a Peer is freed. Read lists
// a peer when its queue goes from empty to filled, and so relies on the queues being empty again
// after this.
void RoomShard::HandOver() {
  if (inbound_.empty()) return;
  rooms_->SendMany(inbound_);
  inbound_.clear();
}

bool RoomShard::BeforeDatagram() {
  // A Hello queued by an earlier datagram of the same read takes effect first, so Admit judges
  // this one by the peer's present state.
  DispatchQueued();
  slots_.OnDatagram(host_->receivedData, host_->receivedDataLength);
  return Admit(host_->receivedData, host_->receivedDataLength);
}

bool RoomShard::Admit(const uint8_t* data, size_t size) {
  const unsigned id = platform::net::DatagramScan::PeerId(data, size);
  // The id comes from the datagram itself, so it is checked against the table before it is used as
  // an index.
  ENetPeer* peer = id < host_->peerCount ? &host_->peers[id] : nullptr;
  const Peer* known = peer ? PeerIn(peer) : nullptr;
  // Past the Hello this limit no longer applies. A peer whose Hello is still being checked has no
  // connection yet and stays under it.
  if (known && known->conn != 0) return true;
  if (platform::net::DatagramScan::LargestFragmentedPacket(data, size) <= maxBeforeHello_) return true;
  ++refusedPeers_;
  Log::Warning("rooms: " + (peer ? AddressOf(peer->address) : std::string("?")) +
               ": a packet larger than any message before its hello; connection closed");
  if (peer && peer->state != ENET_PEER_STATE_DISCONNECTED) Drop(peer);
  return false;
}

void RoomShard::CloseSilent() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastSweep_ < kSweepEvery) return;
  lastSweep_ = now;
  const auto late = now - std::chrono::duration<double>(limits_.helloSeconds);
  // Collected first, because Drop erases from the map being walked.
  std::vector<ENetPeer*> silent;
  for (auto& [peer, p] : peers_)
    if (p->conn == 0 && p->since < late) silent.push_back(peer);
  for (ENetPeer* peer : silent) {
    ++refusedPeers_;
    Log::Warning("rooms: " + peers_[peer]->address + ": no hello within " + std::to_string(limits_.helloSeconds) +
                 " s; connection closed");
    Drop(peer);
  }
}

// ENet raises no disconnect event for this call, so the peer is forgotten here. Refuse instead
// waits for that event, which arrives in OnDisconnect.
void RoomShard::Drop(ENetPeer* peer) {
  enet_peer_disconnect_now(peer, 0);
  Forget(peer);
}

void RoomShard::DispatchQueued() {
  ENetEvent event;
  while (enet_host_check_events(host_, &event) > 0) Dispatch(event);
}

void RoomShard::Dispatch(ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
    case ENET_EVENT_TYPE_RECEIVE: {
      if (Peer* p = PeerIn(event.peer)) OnReceive(*p, event.packet->data, event.packet->dataLength);
      // A received packet belongs to the receiver. Its bytes end here, so whatever Read keeps for
      // later has to be a copy.
      enet_packet_destroy(event.packet);
      break;
    }
    case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
    default: break;
  }
}

void RoomShard::OnConnect(ENetPeer* peer) {
  auto p = std::make_unique<Peer>();
  p->peer = peer;
  p->address = AddressOf(peer->address);
  p->ip = IpOf(peer->address);
  p->since = std::chrono::steady_clock::now();
  p->serial = ++nextSerial_;
  size_t& fromThere = perAddress_[p->ip];
  // With a cap of 128 the 129th connection is refused. No Peer is made for it, so nothing needs
  // undoing.
  if (fromThere >= limits_.perAddress) {
    ++refusedPeers_;
    Log::Warning("rooms: " + p->address + ": " + std::to_string(fromThere) +
                 " connections from that address already; connection refused");
    enet_peer_disconnect_now(peer, 0);
    return;
  }
  ++fromThere;
  // Zero keeps ENet's default limit; a peer that leaves reliable data unacknowledged is given up
  // after 5 to 15 seconds.
  enet_peer_timeout(peer, 0, 5000, 15000);
  // A steady full window: ENet's throttle shrinks it when round trips vary, which under load
  // holds reliable messages back far longer than the variation itself.
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
  // The raw pointer stays good after the move below: the Peer itself does not move, only its
  // ownership.
  bySlot_[static_cast<size_t>(peer - host_->peers)] = p.get();
  peers_[peer] = std::move(p);
  peersOpen_ = peers_.size();
}

// The Peer lives on until ENet reports the disconnect, so callers may still use `p` afterwards;
// the flag makes Read ignore the rest.
void RoomShard::Refuse(Peer& p, const char* why) {
  ++malformed_;
  p.refused = true;
  Log::Warning("rooms: " + p.address + ": " + why + "; connection closed");
  enet_peer_disconnect(p.peer, 0);
}

// Ends in one of three ways: refused, handed to the gateway for a check, or admitted at once. An
// empty token is a guest and passes even where tickets are required.
void RoomShard::OnHello(Peer& p, const uint8_t* data, size_t size) {
  std::string token;
  if (!RoomPacket::ReadHello({data, size}, token)) return Refuse(p, "malformed hello");
  if (!token.empty() && !RoomTickets::IsTicket(token) && gateway_ && gateway_->roomTickets().required())
    return Refuse(p, "a session token in the clear where a room ticket is needed");
  // Several servers: tickets are the database's, and a session memory does not know yet may be
  // one another server just made. Both are asked on the gateway's thread, never on this one.
  if (gateway_ && gateway_->shared() &&
      (RoomTickets::IsTicket(token) || (!token.empty() && !gateway_->AccountOf(token, false)))) {
    p.checking = true;
    // The callback holds the box, not the shard, and names the peer by slot and serial, since both
    // shard and peer may be gone when the answer comes.
    gateway_->CheckHello(std::move(token), [box = checked_, peer = p.peer, serial = p.serial](
                                               std::shared_ptr<const platform::cloud::SessionLink> account,
                                               std::string refusal) {
      std::lock_guard lock(box->mutex);
      if (!box->shard) return;
      box->checked.push_back({peer, serial, std::move(account), std::move(refusal)});
      // Called under the lock, which keeps the destructor from finishing while the shard is in
      // use.
      box->shard->Wake();
    });
    return;
  }
  if (RoomTickets::IsTicket(token)) {
    // Without a gateway nothing can redeem a ticket, so the token becomes empty and the peer is
    // refused.
    token = gateway_ ? gateway_->roomTickets().Redeem(token) : std::string();
    if (token.empty()) return Refuse(p, "unknown or used room ticket");
  }
  std::shared_ptr<const platform::cloud::SessionLink> account;
  if (!token.empty() && gateway_) account = gateway_->SessionFor(token, false);
  Admitted(p, std::move(account));
}

void RoomShard::TakeChecked() {
  {
    std::lock_guard lock(checked_->mutex);
    if (checked_->checked.empty()) return;
    // Swapped out under the lock and handled after it, so the gateway's thread never waits for the
    // admissions.
    taking_.swap(checked_->checked);
  }
  for (Checked& c : taking_) {
    auto it = peers_.find(c.peer);
    // The peer may have left, or its slot may hold a newer connection with another serial; such an
    // answer is dropped.
    if (it == peers_.end() || it->second->serial != c.serial || !it->second->checking) continue;
    Peer& p = *it->second;
    p.checking = false;
    if (!c.refusal.empty()) {
      p.held.clear();
      Refuse(p, c.refusal.c_str());
      continue;
    }
    Admitted(p, std::move(c.account));
  }
  taking_.clear();
}

void RoomShard::Admitted(Peer& p, std::shared_ptr<const platform::cloud::SessionLink> account) {
  std::string who = "a guest of the room service", uid;
  if (account) {
    // A uid comes from an account, and accounts come through the gateway, so the Claim below has a
    // gateway whenever uid is not empty.
    uid = account->uid();
    who = "user " + uid;
  }
  p.conn = rooms_->Open(std::move(account), group_);
  byConn_[p.conn] = &p;
  moved_ = true;
  Log::Info("room connection " + std::to_string(p.conn) + " from " + p.address + " (" + who + ")");
  // The account's older connection (a client that restarted before its time-out) leaves at once.
  if (const uint32_t older = uid.empty() ? 0 : gateway_->roomAccounts().Claim(uid, p.conn)) {
    Log::Info("room connection " + std::to_string(older) + " replaced by " + std::to_string(p.conn));
    rooms_->Drop(older, platform::rooms::DisconnectCause::DisconnectByClient);
  }
  SendClockTo(p, rooms_->Now());  // its first reading goes out at once
  std::vector<std::vector<uint8_t>> held;
  // With conn set, Read now takes these packets as messages, in the order they came. OnReceive
  // counted them on arrival, so they go to Read directly.
  held.swap(p.held);
  p.heldBytes = 0;
  for (const auto& packet : held) Read(p, packet.data(), packet.size());
}

void RoomShard::OnReceive(Peer& p, const uint8_t* data, size_t size) {
  ++packetsIn_;
  Read(p, data, size);
}

// Sorts a packet by the peer's state: ignored once refused, held while its Hello is checked, taken
// as the Hello while there is no connection, and as messages after that.
void RoomShard::Read(Peer& p, const uint8_t* data, size_t size) {
  if (p.refused) return;
  const uint8_t type = RoomPacket::TypeOf({data, size});
  if (p.conn == 0 && p.checking) {
    // Read once its Hello is through, within what a peer may send before it.
    if (p.heldBytes + size > maxBeforeHello_) return Refuse(p, "too much sent before its hello was through");
    p.heldBytes += size;
    p.held.emplace_back(data, data + size);
    return;
  }
  if (p.conn == 0) {
    if (type != RoomPacket::kHello) return Refuse(p, "the first packet is not a hello");
    return OnHello(p, data, size);
  }
  if (type != RoomPacket::kMessages) return Refuse(p, "unexpected packet");
  // An earlier packet of this pass may have left messages in the queue. The count tells how many
  // are new (2 before and 5 after make 3) and lists the peer only once.
  const size_t before = p.in.size();
  // Each decoded message trades storage with a queue slot: nothing is copied.
  const bool ok = RoomPacket::ReadMessages({data, size}, scratch_, rooms_->settings().limits,
                                           [&p](Message& m) { swap(p.in.Push(0, 0), m); });
  messagesIn_ += p.in.size() - before;
  // What came before a malformed message still counts.
  if (before == 0 && !p.in.empty()) inbound_.push_back({p.conn, &p.in});
  if (!ok) Refuse(p, "malformed room message");
}

void RoomShard::OnDisconnect(ENetPeer* peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  Log::Info("room connection " + std::to_string(it->second->conn) + " from " + it->second->address + " closed");
  Forget(peer);
}

void RoomShard::Forget(ENetPeer* peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  HandOver();  // what it sent before it went still counts, and inbound_ holds no pointer into it
  // Uses the address noted at connect, the same key that was counted. Entries at zero are erased,
  // so the map does not grow with every address seen.
  if (auto count = perAddress_.find(it->second->ip); count != perAddress_.end() && --count->second == 0)
    perAddress_.erase(count);
  if (it->second->conn) rooms_->Close(it->second->conn);
  if (it->second->conn && gateway_) gateway_->roomAccounts().Release(it->second->conn);
  byConn_.erase(it->second->conn);
  bySlot_[static_cast<size_t>(peer - host_->peers)] = nullptr;
  peers_.erase(it);
  peersOpen_ = peers_.size();
  moved_ = true;
}

// Backlogged peers come first, then those the server has new messages for. Sending starts once all
// queues are filled, so old and new messages of a peer leave together.
void RoomShard::SendDue() {
  sending_.clear();
  for (uint32_t conn : backlog_) {
    auto it = byConn_.find(conn);
    // The backlog keeps connection ids rather than pointers, so a peer that left meanwhile is just
    // not found.
    if (it == byConn_.end()) continue;
    it->second->backlogged = false;
    sending_.push_back(it->second);
  }
  backlog_.clear();
  rooms_->ReceiveListed(group_, [this](uint32_t conn) -> platform::rooms::MessageQueue* {
    auto it = byConn_.find(conn);
    if (it == byConn_.end()) return nullptr;
    sending_.push_back(it->second);
    return &it->second->out;
  });
  for (Peer* p : sending_) SendOrHold(*p);
  relays_.Clear();
}

void RoomShard::SendOrHold(Peer& p) {
  // A peer can be listed twice, from the backlog and by the server; the second time its queue is
  // empty or it is held again, and nothing happens.
  if (p.out.empty() || p.backlogged) return;
  if (!enet_list_empty(&p.peer->outgoingCommands)) {
    messagesHeld_.fetch_add(p.out.size(), std::memory_order_relaxed);
    p.backlogged = true;
    backlog_.push_back(p.conn);
    return;
  }
  while (!p.out.empty()) SendPiece(p);
}

void RoomShard::SendPiece(Peer& p) {
  std::vector<uint8_t>& bytes = buffers_.Take();
  RoomPacket::BeginMessages(bytes);
  size_t count = 0;
  // The size is checked before each message, so the last one may carry the packet past the limit;
  // messages are never split here.
  for (; !p.out.empty() && bytes.size() < RoomPacket::kPieceBytes; p.out.PopFront(), ++count)
    Append(p.out.front(), bytes);
  ENetPacket* packet = buffers_.Wrap(ENET_PACKET_FLAG_RELIABLE);
  // ENet takes the packet only when the send succeeds; otherwise it is still ours to free.
  if (packet && enet_peer_send(p.peer, 0, packet) != 0) enet_packet_destroy(packet);
  ++packetsOut_;
  messagesOut_ += count;
}

void RoomShard::Append(const platform::rooms::MessageQueue::Envelope& e, std::vector<uint8_t>& packet) {
  if (!e.shared) return RoomPacket::AppendMessage(e.msg, packet);
  // A relay is encoded once a pass, however many of this shard's peers receive it.
  const auto bytes = relays_.Of(e.shared);
  packet.insert(packet.end(), bytes.begin(), bytes.end());
}

bool RoomShard::SendClock() {
  const double now = rooms_->Now();
  // A gap longer than a second counts as one round, so no slot gets two turns at once; a clock
  // that went back counts as 0.
  const double elapsed = std::clamp(now - lastClock_, 0.0, kClockEverySeconds);
  lastClock_ = now;
  // The slots due since the last pass, walked from where it stopped: every slot once a second.
  clockDue_ += elapsed / kClockEverySeconds * static_cast<double>(bySlot_.size());
  bool sent = false;
  // After 4 ms with 1024 slots, 4.096 turns are due: four slots are walked and 0.096 is kept for
  // the next pass. Empty slots use up their turn too.
  for (; clockDue_ >= 1; clockDue_ -= 1) {
    Peer* p = bySlot_[clockSlot_];
    clockSlot_ = (clockSlot_ + 1) % bySlot_.size();
    // The send stands before `sent`, or the first success would skip the readings of the slots
    // after it.
    if (p && p->conn) sent = SendClockTo(*p, now) || sent;
  }
  return sent;
}

bool RoomShard::SendClockTo(Peer& p, double now) {
  RoomPacket::Clock(now, packet_);
  // Sent unreliably and on channel 1, so a lost reading is not resent and does not hold up the
  // messages on channel 0. ENet copies the bytes, so packet_ can be reused at once.
  ENetPacket* packet = enet_packet_create(packet_.data(), packet_.size(), 0);
  if (enet_peer_send(p.peer, 1, packet) == 0) return true;
  enet_packet_destroy(packet);
  return false;
}

}  // namespace platform::server
