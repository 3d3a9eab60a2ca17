/*
 * Puts a cluster under load from many client threads, prints the figures and tells whether the
 * expected result held. The usual path is to sign guests in, let threads send requests until a
 * count or an end time is reached, join them, and then work out the result. While threads run they
 * share only atomics, slots that belong to one thread, and a few values under a mutex; plain
 * results are read after the join. The run's name goes into the names of shared places and rooms,
 * while a guest's own records are kept apart by its uid.
 */
#include "server/bot/BotFleet.h"

#include <httplib.h>
#include <pqxx/pqxx>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include "platform/data/Json.h"
#include "server/bot/ClusterClient.h"
#include "server/bot/RoomSeat.h"

namespace platform::server {

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kUsers = "/brisora-user-0.db.local/users/";
constexpr const char* kWorlds = "/brisora-hashtag.db.local/kr/worlds/";

// The uid is part of the path of the guest's records and the token goes with its requests. An
// empty uid is the sign that the sign-in failed, and callers test just that.
struct Guest {
  std::string uid, token;
};

// Signs `c` in as a new guest; empty uid when no server let it.
Guest SignIn(ClusterClient& c) {
  const auto a = c.Request("POST", "/.auth/anonymous", "");
  auto body = platform::data::JsonParse(a.body);
  // The order matters: the body is looked into only after the parse is known to have succeeded.
  if (a.status != 200 || !body.ok() || !body->is_object()) return {};
  Guest g{body->value("uid", std::string()), body->value("token", std::string())};
  // The client keeps the token, so the caller can go on with the same client; the returned copy is
  // for opening other connections as this guest.
  c.set_token(g.token);
  return g;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

BotFleet::BotFleet(std::vector<std::string> servers, std::string run)
    : servers_(std::move(servers)), run_(std::move(run)) {}

// An address that does not parse is left out without an error, so the result can be shorter than
// servers_ and its positions need not match.
std::vector<platform::net::ServerAddress> BotFleet::Addresses() const {
  std::vector<platform::net::ServerAddress> out;
  for (const auto& s : servers_)
    if (auto a = platform::net::ServerAddress::Parse(s); a.ok()) out.push_back(*a);
  return out;
}

// Each client sends its increments one after another, while the clients run side by side. With 8
// clients and 50 increments each, the value must end on 400, and a single increment without a 200
// fails the check even if the sum is right.
bool BotFleet::Sum(int clients, int each) {
  const std::string place = kWorlds + ("sum-" + run_) + "/Heart.json";
  std::atomic<int> answered{0}, failed{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i)
    threads.emplace_back([&, i] {
      ClusterClient c(servers_, i);
      if (SignIn(c).uid.empty()) {
        // A client that could not sign in counts all its increments as failed, so answered and
        // failed still add up to clients x each.
        failed += each;
        return;
      }
      for (int k = 0; k < each; ++k) (c.Request("POST", place + "?op=increment", "1").status == 200 ? answered : failed)++;
    });
  for (auto& t : threads) t.join();
  // Every server, once it heard the last write, holds the exact sum.
  bool exact = true;
  std::string seen;
  for (size_t s = 0; s < servers_.size(); ++s) {
    // The client gets a list of one server, so the value read is the one this server holds.
    ClusterClient c({servers_[s]}, 0);
    SignIn(c);
    std::string value;
    const auto until = Clock::now() + std::chrono::seconds(5);
    // Asks again until the text equals the wanted sum or five seconds are over. The last value
    // read is kept either way, so the printed line shows where each server stood, as in
    // "400/400/398".
    do value = c.Request("GET", place).body;
    while (value != std::to_string(clients * each) && Clock::now() < until);
    seen += (seen.empty() ? "" : "/") + value;
    exact = exact && value == std::to_string(clients * each);
  }
  std::printf("sum: %d clients x %d increments over %zu servers: %d answered, %d failed, value %s (want %d)\n",
              clients, each, servers_.size(), answered.load(), failed.load(), seen.c_str(), clients * each);
  return exact && failed == 0;
}

// The clients are signed in once, before the first thread starts, and serve for all rounds. In a
// round thread i uses only clients[i] and reads only tags[i], so neither vector needs a lock.
bool BotFleet::Race(int racers, int rounds) {
  std::vector<ClusterClient> clients;
  for (int i = 0; i < racers; ++i) {
    clients.emplace_back(servers_, i);
    if (SignIn(clients.back()).uid.empty()) return false;
  }
  int good = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string place = kWorlds + ("race-" + run_ + "-" + std::to_string(round)) + ".json";
    std::vector<std::string> tags(racers);
    // All tags are read before the first PUT starts. If each thread read its own, a slow racer
    // could pick up the tag of the winner's value and rightly win as well, and the round would
    // have two winners.
    for (int i = 0; i < racers; ++i) tags[i] = clients[i].Request("GET", place).etag;
    std::atomic<int> wins{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < racers; ++i)
      threads.emplace_back([&, i] {
        const std::string body = "{\"racer\":" + std::to_string(i) + "}";
        if (clients[i].Request("PUT", place, body, tags[i]).status == 200) ++wins;
      });
    for (auto& t : threads) t.join();
    // Adds one only for exactly one winner; a round with none or with two adds nothing. One such
    // round in 20 leaves 19, and the check fails.
    good += wins == 1;
  }
  std::printf("race: %d compare-and-set racers over %zu servers, %d rounds: exactly one winner in %d\n", racers,
              servers_.size(), rounds, good);
  return good == rounds;
}

// The main thread writes rising numbers through the first server, while a listener thread holds a
// stream open on the second and stores the newest number in `last`, under the mutex. After each
// write the main thread waits for that number to come through.
bool BotFleet::Listen(int writes) {
  if (servers_.size() < 2) return false;
  ClusterClient writer({servers_[0]}, 0);
  const Guest g = SignIn(writer);
  if (g.uid.empty()) return false;
  const std::string place = kUsers + g.uid + "/heartCount.json";
  // The zero is written before the stream opens, so hearing it shows that the stream delivers.
  // `last` starts at -1 to tell "nothing yet" from zero.
  if (writer.Request("PUT", place, "0").status != 200) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the other server knows the session
  std::mutex m;
  std::condition_variable heard;
  int64_t last = -1;
  std::atomic<bool> stop{false};
  std::thread listener([&] {
    httplib::Client c("http://" + servers_[1]);
    c.set_read_timeout(30, 0);
    c.set_tcp_nodelay(true);
    std::string buffer;
    c.Get(place + "?auth=" + g.token, httplib::Headers{{"Accept", "text/event-stream"}},
          [&](const char* data, size_t n) {
            buffer.append(data, n);
            // Data arrives cut at arbitrary points, so only whole lines are taken and the rest
            // waits for the next call: after `data: {"da` nothing happens until the piece with the
            // newline comes. The erase stands in the loop header so that `continue` drops the line
            // too; without that the same line would be found forever.
            for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
              const std::string line = buffer.substr(0, end);
              if (!line.starts_with("data:")) continue;
              auto event = platform::data::JsonParse(line.substr(5));
              // Events whose data is not a whole number are passed over and leave `last` as it
              // was.
              if (!event.ok() || !event->is_object() || !(*event)["data"].is_number_integer()) continue;
              std::lock_guard lock(m);
              last = (*event)["data"].get<int64_t>();
              heard.notify_all();
            }
            // Returning false makes httplib give up the request, which ends Get() and the thread.
            // It is looked at only when bytes come in.
            return !stop.load();
          });
  });
  std::vector<double> delays;
  int missed = 0;
  {
    std::unique_lock lock(m);
    heard.wait_for(lock, std::chrono::seconds(5), [&] { return last == 0; });
  }
  for (int i = 1; i <= writes; ++i) {
    // The clock starts before the PUT and the wait begins after its answer, so a delay is at least
    // the round trip of the write. If the event was heard in the meantime, the wait returns at
    // once.
    const auto sent = Clock::now();
    if (writer.Request("PUT", place, std::to_string(i)).status != 200) {
      ++missed;
      continue;
    }
    std::unique_lock lock(m);
    if (heard.wait_for(lock, std::chrono::seconds(2), [&] { return last >= i; }))
      delays.push_back(Seconds(Clock::now() - sent) * 1000);
    else
      ++missed;
  }
  // Must be set before the last write, because the callback that this write sets off is what reads
  // it.
  stop = true;
  writer.Request("PUT", place, "-1");  // wakes the stream so that it ends
  listener.join();
  std::sort(delays.begin(), delays.end());
  // Picks from the sorted delays by rank: with 200 of them, 0.5 gives index 100 and 0.99 gives
  // index 198. The min keeps a q of 1 inside the list.
  auto at = [&](double q) { return delays.empty() ? 0.0 : delays[std::min(delays.size() - 1, size_t(q * delays.size()))]; };
  std::printf("listen: %d writes through %s heard on %s: p50 %.2f ms, p99 %.2f ms, max %.2f ms, %d missed\n", writes,
              servers_[0].c_str(), servers_[1].c_str(), at(0.5), at(0.99), delays.empty() ? 0.0 : delays.back(),
              missed);
  // With no delays at all p99 is 0, but then the writes are in `missed` and fail the check.
  return missed == 0 && at(0.99) < 200;
}

// Runs in three steps: the bots write and keep their seats until the time is up, eight readers
// compare what is stored with what was answered, and the totals go into `f`. Each bot thread fills
// only its own slot of `fleet`, which has its full size before the threads start and is read after
// they are joined.
bool BotFleet::Load(int bots, double seconds, LoadFigures& f) {
  struct Bot {
    Guest guest;
    int64_t answered = 0, lastAnswered = 0;
    double longestGap = 0;
    bool moved = false;
    std::string room;
    int roomLosses = 0;
    double longestAway = 0;
    bool seated = false;
  };
  const std::vector<platform::net::ServerAddress> addresses = Addresses();
  std::vector<Bot> fleet(bots);
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  for (int i = 0; i < bots; ++i)
    threads.emplace_back([&, i] {
      Bot& b = fleet[i];
      ClusterClient c(servers_, i);
      b.guest = SignIn(c);
      if (b.guest.uid.empty()) return;
      const std::string place = kUsers + b.guest.uid + ".json";
      // Rooms of kPerRoom bots, each bot on its own server: the directory leads most to another.
      // A room's first bot makes it (on its server, so each server holds some rooms).
      constexpr int kPerRoom = 10;
      // Bots 10, 20 and so on start at once; bots 11 to 19 wait here and then take the room of bot
      // 10, since 11 / 10 to 19 / 10 are all 1.
      if (i % kPerRoom) std::this_thread::sleep_for(std::chrono::milliseconds(500));
      RoomSeat seat(addresses, i, "bots-" + run_ + "-" + std::to_string(i / kPerRoom));
      auto lastAnswer = Clock::now();
      // Steps the seat at least once, then about every 5 ms for the given time. This is also what
      // paces the writes: one, then some 100 ms of steps.
      auto stepSeat = [&](std::chrono::milliseconds for_) {
        const auto until = Clock::now() + for_;
        do {
          seat.Step();
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (Clock::now() < until);
      };
      for (int64_t k = 1; Clock::now() < end; ++k) {
        const std::string record = "{\"heartCount\":" + std::to_string(k) + ",\"nickName\":\"bot" + std::to_string(i) + "\"}";
        if (c.Request("PUT", place, record).status == 200) {
          // The gap runs from one answer to the next, so it includes the steps between writes and
          // is about 0.1 s even when nothing goes wrong. Failed writes leave lastAnswer alone,
          // which makes an outage show as one long gap.
          b.longestGap = std::max(b.longestGap, Seconds(Clock::now() - lastAnswer));
          lastAnswer = Clock::now();
          b.lastAnswered = k;
          ++b.answered;
        }
        seat.Call(k % 2 ? "Chat" : "Move", "bot" + std::to_string(i) + " " + std::to_string(k));
        stepSeat(std::chrono::milliseconds(100));
      }
      // Room figures: a bot still away from its room at the end is given its last chance to come back.
      const auto grace = Clock::now() + std::chrono::seconds(15);
      while (!seat.seated() && Clock::now() < grace) stepSeat(std::chrono::milliseconds(50));
      // The client and the seat end with this thread, so their figures are copied out now.
      b.moved = c.moves() > 0;
      b.room = seat.room();
      b.roomLosses = seat.losses();
      b.longestAway = seat.longestAwaySeconds();
      b.seated = seat.seated();
    });
  for (auto& t : threads) t.join();
  // Read back through a live server: an answered write is there (or a later one).
  int unsigned_ = 0;
  std::vector<std::thread> readers;
  std::mutex m;
  // Reader `part` takes every eighth bot: reader 3 takes bots 3, 11, 19 and so on, so no bot is
  // read twice.
  for (int part = 0; part < 8; ++part)
    readers.emplace_back([&, part] {
      for (int i = part; i < bots; i += 8) {
        Bot& b = fleet[i];
        if (b.guest.uid.empty()) {
          std::lock_guard lock(m);
          ++unsigned_;
          continue;
        }
        // Starts from another index than the bot's own client did, and uses the bot's token
        // instead of a new guest's.
        ClusterClient c(servers_, i + 1);
        c.set_token(b.guest.token);
        const auto a = c.Request("GET", kUsers + b.guest.uid + "/heartCount.json");
        // A read that fails counts as 0, so a bot with any answered write is then reported as
        // lost.
        const int64_t stored = a.status == 200 ? std::atoll(a.body.c_str()) : 0;
        // Taken only after the request, so the readers wait for their answers side by side.
        std::lock_guard lock(m);
        // A higher stored number is fine: if write 41 was answered and 42 was stored without its
        // answer arriving, 42 is read and nothing is lost. A stored 40 is a loss, counted once for
        // the bot however many writes are gone.
        if (stored < b.lastAnswered) ++f.lost;
      }
    });
  for (auto& t : readers) t.join();
  std::set<std::string> movedRooms;
  int unseated = 0;
  for (const Bot& b : fleet) {
    // These totals are added to what `f` already holds, so the caller passes fresh figures for
    // each run.
    f.answered += b.answered;
    f.moved += b.moved;
    f.longestGapSeconds = std::max(f.longestGapSeconds, b.longestGap);
    f.longestAwaySeconds = std::max(f.longestAwaySeconds, b.longestAway);
    // A set, because the bots of one room lose it together: ten bots that lost the same room count
    // as one room moved.
    if (b.roomLosses > 0) movedRooms.insert(b.room);
    unseated += !b.seated;
  }
  f.roomsMoved = static_cast<int>(movedRooms.size());
  std::printf("load: %d bots for %.0f s: %lld answered writes, %lld lost, %d bots moved server, "
              "longest wait for an answer %.2f s, %d not signed in\n",
              bots, seconds, static_cast<long long>(f.answered), static_cast<long long>(f.lost), f.moved,
              f.longestGapSeconds, unsigned_);
  std::printf("rooms: %d rooms moved, every bot back in its room within %.2f s, %d bots not in a room at the end\n",
              f.roomsMoved, f.longestAwaySeconds, unseated);
  return f.lost == 0 && unsigned_ == 0 && unseated == 0;
}

// Each client sends its next write as soon as the last is answered, without a pause, so the rate
// depends on the answer time and on the number of clients.
bool BotFleet::Writes(int clients, double seconds) {
  std::atomic<int64_t> answered{0};
  std::atomic<int> failed{0};
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i)
    threads.emplace_back([&, i] {
      ClusterClient c(servers_, i);
      const Guest g = SignIn(c);
      if (g.uid.empty()) {
        ++failed;
        return;
      }
      for (int64_t k = 1; Clock::now() < end; ++k)
        if (c.Request("PUT", kUsers + g.uid + ".json", "{\"heartCount\":" + std::to_string(k) + "}").status == 200)
          ++answered;
        else
          ++failed;
    });
  for (auto& t : threads) t.join();
  // Measured after the join, so it includes signing in and the requests still open at `end`: 50000
  // answers in 10 s give 5000 a second.
  const double took = Seconds(Clock::now() - start);
  std::printf("writes: %d clients over %zu servers: %.0f durable writes a second (%lld in %.1f s, %d failed)\n", clients,
              servers_.size(), double(answered) / took, static_cast<long long>(answered.load()), took, failed.load());
  return failed == 0;
}

// Sixteen threads drive all the seats, each stepping its own seats in turn, and the delays the
// seats gathered are put together at the end.
bool BotFleet::RoomDelays(int rooms, int perRoom, double seconds) {
  const std::vector<platform::net::ServerAddress> addresses = Addresses();
  constexpr int kThreads = 16;
  std::vector<std::vector<double>> delays(kThreads);
  std::atomic<int> seated{0};
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      std::vector<std::unique_ptr<RoomSeat>> seats;
      // Seat i belongs to room i / perRoom. With 20 rooms of 10, thread 0 has seats 0, 16, 32 up
      // to 192, in rooms 0, 1, 3 up to 19.
      for (int i = t; i < rooms * perRoom; i += kThreads)
        seats.push_back(std::make_unique<RoomSeat>(addresses, i / perRoom, "delay-" + run_ + "-" + std::to_string(i / perRoom)));
      auto nextStamp = Clock::now();
      while (Clock::now() < end) {
        for (auto& s : seats) s->Step();
        if (Clock::now() >= nextStamp) {
          for (auto& s : seats) s->Stamp();
          // Counted from the planned time, not from now, so a late round does not lower the rate
          // of five a second.
          nextStamp += std::chrono::milliseconds(200);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      for (auto& s : seats) {
        // Each thread adds to its own list, so no lock is needed; the lists are merged after the
        // join.
        delays[t].insert(delays[t].end(), s->delays().begin(), s->delays().end());
        seated += s->seated();
      }
    });
  for (auto& t : threads) t.join();
  std::vector<double> all;
  for (auto& d : delays) all.insert(all.end(), d.begin(), d.end());
  std::sort(all.begin(), all.end());
  auto at = [&](double q) { return all.empty() ? 0.0 : all[std::min(all.size() - 1, size_t(q * all.size()))]; };
  std::printf("rooms: %d rooms x %d clients over %zu servers, %d in their room at the end: %zu messages heard, delay p50 %.2f ms, p99 %.2f ms\n",
              rooms, perRoom, servers_.size(), seated.load(), all.size(), at(0.5), at(0.99));
  return !all.empty();
}

// A yardstick for Writes(): the same kind of record at the same unbroken pace, but with no server
// in between.
bool BotFleet::PeerWrites(const std::string& conninfo, int clients, double seconds) {
  try {
    pqxx::connection setup(conninfo);
    pqxx::work w(setup);
    w.exec("CREATE TABLE IF NOT EXISTS peer_records(uid TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // The table must be committed before the threads start, since they prepare their statement on
    // connections of their own.
    w.commit();
  } catch (const std::exception& e) {
    std::printf("peer: %s\n", e.what());
    return false;
  }
  std::atomic<int64_t> answered{0};
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i)
    threads.emplace_back([&, i] {
      pqxx::connection c(conninfo);
      // Prepared once for each connection. The first write inserts the client's row and later ones
      // replace its value, so the table holds one row for each client.
      c.prepare("put", "INSERT INTO peer_records(uid,value) VALUES($1,$2) ON CONFLICT(uid) DO UPDATE SET value=EXCLUDED.value");
      const std::string uid = "peer" + std::to_string(i);
      for (int64_t k = 1; Clock::now() < end; ++k) {
        // A connection can have one open transaction at a time, so this one lives for a single
        // turn of the loop; the write is counted only after its commit.
        pqxx::work w(c);
        w.exec_prepared("put", uid, "{\"heartCount\":" + std::to_string(k) + "}");
        w.commit();
        ++answered;
      }
    });
  for (auto& t : threads) t.join();
  const double took = Seconds(Clock::now() - start);
  std::printf("peer: %d libpqxx clients straight to PostgreSQL: %.0f durable writes a second\n", clients,
              double(answered) / took);
  return true;
}

}  // namespace platform::server
