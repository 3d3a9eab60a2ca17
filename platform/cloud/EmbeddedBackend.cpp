/*
 * Runs the cloud backend inside the program: one thread takes operations from a queue and carries
 * them out in batches, each batch in one store transaction. StartWith loads the keys, opens or
 * salvages the store, fills memory, seeds the instances and starts the thread last. Submit queues
 * an operation; WorkerLoop begins, executes and commits, and FinishBatch delivers answers and
 * listener posts only after the commit, so that clients do not hear of changes that were not
 * saved. When a commit fails, memory is read back from the store and the whole batch is answered
 * with a failure. With a shared store, notes from other servers enter the same queue as Refresh
 * operations.
 */
#include "platform/cloud/EmbeddedBackend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>


#include "platform/cloud/BatchLocks.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"
#include "platform/device/GamesTokenSignature.h"

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;
using platform::data::Status;

namespace {

constexpr const char* kStoreFile = "store.db";

Outcome Failure(const CloudError& e) { return Outcome::Failure(e.code, e.message); }

}  // namespace

// ---- start and stop ------------------------------------------------------------------------------

Result<std::shared_ptr<EmbeddedBackend>> EmbeddedBackend::StartWith(BackendOptions options, StoreExtensions extensions) {
  // The options are checked before the folder is made, so a wrong one leaves nothing on the disk.
  if (options.folder.empty()) return Error{"the backend needs a folder"};
  if (options.webServer && !extensions.openWebServer)
    return Error{"backend: no web server in this program (the webServer option needs platform_cloud)"};
  if (!options.gamesServiceKey.empty() && !platform::device::GamesTokenSignature::IsKey(options.gamesServiceKey))
    return Error{"the games-service key must be 64 lower-case hex digits"};
  if (options.resourceDir.empty()) options.resourceDir = platform::AppConfig::DefaultResourceDir();
  InstanceConfig config;
  // Instances given in the options win, then those loaded from the resource folder. If loading
  // fails, the built-in ones are used with a warning, so the start goes on.
  if (options.instances) {
    config = *options.instances;
  } else if (auto loaded = InstanceConfig::Load(options.resourceDir); loaded.ok()) {
    config = std::move(*loaded);
  } else {
    Log::Warning(loaded.error() + "; using the built-in instance addresses");
    config = InstanceConfig::Defaults();
  }
  std::error_code ec;
  std::filesystem::create_directories(options.folder, ec);
  if (ec) return Error{"cannot make the backend folder " + options.folder.string() + ": " + ec.message()};

  // Answers and listeners may hold the last reference; dropped on the backend thread, it is
  // released from another thread, since the destructor joins the backend thread.
  std::shared_ptr<EmbeddedBackend> b(
      new EmbeddedBackend(std::move(options), std::move(extensions), std::move(config)), [](EmbeddedBackend* p) {
        // Until the thread is started worker_ has the id of no thread, so a start that fails below
        // deletes the object in place.
        if (std::this_thread::get_id() == p->worker_.get_id()) std::thread([p] { delete p; }).detach();
        else delete p;
      });
  // The order matters. The session key is set on the accounts before OpenStore loads sessions into
  // them; sessions found in clear are rewritten after that; seeding needs the store ids and seeded
  // marks that loading fills in; the web server needs objects_ settled. The thread comes last, so
  // none of these steps competes with it for the engine or the accounts.
  if (auto st = b->LoadGamesKey(); !st.ok()) return Error{st.error()};
  if (auto st = b->LoadSessionKey(); !st.ok()) return Error{st.error()};
  if (auto st = b->OpenStore(); !st.ok()) return Error{st.error()};
  if (auto st = b->MigrateSessions(); !st.ok()) return Error{st.error()};
  if (auto st = b->SeedNewInstances(); !st.ok()) return Error{st.error()};
  if (auto st = b->StartWebServer(); !st.ok()) return Error{st.error()};
  b->worker_ = std::thread([raw = b.get()] { raw->WorkerLoop(); });
  return b;
}

EmbeddedBackend::EmbeddedBackend(BackendOptions options, StoreExtensions extensions, InstanceConfig config)
    : options_(std::move(options)),
      extensions_(std::move(extensions)),
      config_(std::move(config)),
      hooks_(std::make_shared<BackendHooks>()),
      storageRules_(accounts_),
      files_(options_.folder / "storage") {}

// The worker leaves its loop only with an empty queue, so operations accepted before stopping_ was
// set are still carried out and answered, while later ones are refused by Submit. After the join
// the web server goes first, because its handlers use other members of this object, and the engine
// goes before the store it refers to.
EmbeddedBackend::~EmbeddedBackend() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  web_.reset();
  engine_.reset();
  store_.reset();
}

// A key from the options is used as it is and no key file is touched. Otherwise the key lives in
// the backend folder, so tokens signed with it are still accepted after a restart.
Status EmbeddedBackend::LoadGamesKey() {
  if (!options_.gamesServiceKey.empty()) {
    gamesKey_ = options_.gamesServiceKey;
    return {};
  }
  auto key = platform::device::GamesTokenSignature::LoadOrCreateKey(
      options_.folder / platform::device::GamesTokenSignature::kKeyFileName);
  if (!key.ok()) return Error{"backend: " + key.error()};
  gamesKey_ = std::move(*key);
  return {};
}

// Sessions are stored in the form this key gives, so the key file belongs with the store: under
// another key the stored forms would no longer match the secrets the players hold.
Status EmbeddedBackend::LoadSessionKey() {
  if (!options_.hashSessions) return {};
  auto key = platform::device::GamesTokenSignature::LoadOrCreateKey(options_.folder / SessionDigest::kKeyFileName);
  if (!key.ok()) return Error{"backend: " + key.error()};
  accounts_.SetDigest(SessionDigest(std::move(*key)));
  return {};
}

// Replaces each row that holds a secret itself with one that holds its stored form. Both steps for
// all sessions share one transaction, so a stop halfway loses no session. It relies on LoadState
// having filled the accounts, and opens no transaction when there is nothing to rewrite.
Status EmbeddedBackend::MigrateSessions() {
  const auto clear = accounts_.TakeClearStored();
  if (clear.empty()) return {};
  if (!store_->Begin()) return Error{"backend: cannot rewrite the stored sessions: " + store_->lastError()};
  for (const auto& [secret, uid] : clear) {
    store_->DeleteSession(secret);
    store_->PutSession(accounts_.StoredFormOf(secret), uid);
  }
  if (!store_->Commit()) return Error{"backend: cannot rewrite the stored sessions: " + store_->lastError()};
  Log::Info("backend: " + std::to_string(clear.size()) + " sessions stored in clear now stored by their digest");
  return {};
}

Status EmbeddedBackend::OpenSharedStore() {
  if (!extensions_.openShared)
    return Error{"backend store: a shared database was asked for, but this program has no shared store"};
  const std::string server = AccountRegistry::NewId(12);
  // The callback does not touch memory itself: it queues the note as a Refresh operation, so the
  // engine and the accounts are changed on the backend thread alone. A note that comes before the
  // thread starts waits in the queue.
  auto shared = extensions_.openShared(options_.database, server, [this](std::string note) {
    Operation op;
    op.kind = OpKind::Refresh;
    op.text = std::move(note);
    Submit(std::move(op));
  });
  if (!shared.ok()) return Error{"backend store: " + shared.error()};
  store_ = std::move(shared->rows);
  // Storage operations and the web server go through objects_, so pointing it here moves both to
  // the shared objects. file_ stays unset on this route, which is how ExecuteBackup tells that
  // there is no store file to copy.
  sharedObjects_ = std::move(shared->objects);
  objects_ = sharedObjects_.get();
  engine_ = std::make_unique<DatabaseEngine>(config_, *store_, accounts_);
  if (auto st = LoadState(); !st.ok()) return Error{"backend store: " + st.error()};
  Log::Info("backend: rows in a shared PostgreSQL database, this server is " + server);
  return {};
}

// There are three routes for a store file. It opens and loads, and is used as it is; it cannot be
// opened because it is damaged, and only its raw pages are searched; or it opens but is damaged or
// fails to load, and the rows it can still read are merged with those from its pages. The last two
// end in StartFresh. An opening error that is not damage ends the start and leaves the file alone.
Status EmbeddedBackend::OpenStore() {
  if (!options_.database.empty()) return OpenSharedStore();
  const auto file = options_.folder / kStoreFile;
  bool damaged = false;
  auto store = BackendStore::Open(file, options_.fullSync, damaged);
  if (!store.ok()) {
    if (!damaged) return Error{"backend store: " + store.error()};
    if (!CanSalvage()) return Error{"backend store: " + store.error() + NoSalvage()};
    // Not ours, or unreadable from its first page: what its pages still hold.
    std::string pages;
    const BackendStore::Salvaged rows = extensions_.salvagePages(file, pages);
    return StartFresh(store.error() + "; " + pages, &rows);
  }
  // file_ is a second, non-owning pointer to the object store_ owns, for calls that only the file
  // store has, such as Salvage, Restore and BackupTo. It must be reset whenever store_ is.
  file_ = store->get();
  store_ = std::move(*store);
  std::string problem = file_->damage().empty() ? std::string() : file.string() + ": " + file_->damage();
  if (problem.empty()) {
    engine_ = std::make_unique<DatabaseEngine>(config_, *store_, accounts_);
    Status loaded = LoadState();
    if (loaded.ok()) return {};
    problem = file.string() + ": " + loaded.error();
  }
  // Without the salvage functions the start fails here with the file still in place, rather than
  // going on with an empty store.
  if (!CanSalvage()) return Error{"backend store: " + problem + NoSalvage()};
  BackendStore::Salvaged rows = file_->Salvage();
  std::string pages;
  extensions_.mergeSalvaged(rows, extensions_.salvagePages(file, pages));
  problem += "; " + pages;
  // The engine holds a reference to the store, so it goes first. The store is closed before
  // StartFresh moves its files, and by now everything worth keeping is in `rows`.
  engine_.reset();
  file_ = nullptr;
  store_.reset();
  return StartFresh(problem, &rows);
}

bool EmbeddedBackend::CanSalvage() const {
  // All three are required together: OpenStore calls the first two and StartFresh the third, once
  // the damaged files have already been moved.
  return extensions_.salvagePages && extensions_.mergeSalvaged && extensions_.countSalvaged;
}

std::string EmbeddedBackend::NoSalvage() { return "; left as it is: this program cannot salvage a store"; }

// Moves the damaged files aside, opens a new store under the same name, puts the salvaged rows
// into it and loads memory from it. The caller must have read the rows before, since the old file
// is no longer at its place afterwards. A null `rows` means there is nothing to carry over. What
// happened is kept in report_.
Status EmbeddedBackend::StartFresh(const std::string& problem, const BackendStore::Salvaged* rows) {
  const auto file = options_.folder / kStoreFile;
  const std::string suffix = ".corrupt-" + std::to_string(std::time(nullptr));
  report_.setAside = true;
  report_.problem = problem;
  // The side files -wal and -shm belong to the SQLite database beside them. They move with it
  // under one suffix, such as .corrupt-1700000000; left behind, they would lie next to a new
  // database that is not theirs. Parts that do not exist are passed over.
  for (const char* part : {"", "-wal", "-shm"}) {
    auto path = file;
    path += part;
    if (!std::filesystem::exists(path)) continue;
    auto aside = platform::data::AtomicFile::SetAside(path, suffix);
    if (!aside.ok()) return Error{"backend store: " + problem + "; cannot set it aside: " + aside.error()};
    report_.setAsideFiles.push_back(*aside);
  }
  bool damaged = false;
  auto fresh = BackendStore::Open(file, options_.fullSync, damaged);
  if (!fresh.ok()) return Error{"backend store: " + problem + "; a fresh store failed: " + fresh.error()};
  file_ = fresh->get();
  store_ = std::move(*fresh);
  std::string carried = "starting a fresh store";
  if (rows) {
    for (const auto& t : *rows) {
      report_.salvagedRows += t.rows.size();
      if (t.cut) report_.cutTables.push_back(t.name);
    }
    // The rows go into the store and not straight into memory, so LoadState below fills memory
    // just as on an ordinary start.
    if (auto st = file_->Restore(*rows); !st.ok()) return Error{"backend store: salvage failed: " + st.error()};
    carried = std::to_string(report_.salvagedRows) + " readable rows carried over to a fresh store (" +
              extensions_.countSalvaged(*rows) + ")";
  }
  engine_ = std::make_unique<DatabaseEngine>(config_, *store_, accounts_);
  if (auto st = LoadState(); !st.ok()) return Error{"backend store: " + st.error()};
  Log::Error("backend store damaged (" + problem + "); kept as " +
             (report_.setAsideFiles.empty() ? std::string("nothing") : report_.setAsideFiles.front().string()) +
             ", " + carried);
  return {};
}

// Empties memory first, so it can run again on a fresh store after a load that failed halfway.
// MapInstances must come before the rows, because leaves and owners name their instance by its
// store id, which the engine has to know by then.
Status EmbeddedBackend::LoadState() {
  engine_->ClearMemory();
  accounts_.Clear();
  if (auto st = engine_->MapInstances(); !st.ok()) return st;
  BackendStore::Visitor v;
  seededIds_.clear();
  v.instance = [&](int64_t id, std::string_view, bool seeded) {
    if (seeded) seededIds_.insert(id);
  };
  v.leaf = [&](int64_t inst, std::string_view path, std::string_view json) {
    // LoadLeaf's verdict goes back to the store's reader. Rows counted in `skipped` stay in the
    // store and are only missing from memory.
    return engine_->LoadLeaf(inst, path, json);
  };
  v.account = [&](const Account& a) { accounts_.Put(a); };
  v.session = [&](std::string_view stored, std::string_view uid) { accounts_.PutStoredSession(stored, uid); };
  v.owner = [&](int64_t inst, std::string_view path, std::string_view uid) {
    engine_->LoadOwner(inst, path, uid);
  };
  BackendStore::Skipped skipped;
  Status st = store_->Load(v, skipped);
  report_.skippedRows = skipped.count;
  if (skipped.count) {
    std::string which;
    for (const auto& row : skipped.first) which += (which.empty() ? "" : ", ") + row;
    Log::Warning("backend store: " + std::to_string(skipped.count) + " unreadable rows skipped and kept (" +
                 which + (skipped.count > skipped.first.size() ? ", ..." : "") + ")");
  }
  return st;
}

// Applies the seed document to each instance that has none yet, all in one transaction. An
// instance that is marked, has no seed name, or meets seeding switched off is passed over. One
// that already holds data is only marked: its data stays, and emptying it later does not bring the
// seed back. An unreadable seed file gives a warning and no mark, so the next start tries again; a
// document the engine refuses ends the start.
Status EmbeddedBackend::SeedNewInstances() {
  if (!store_->Begin()) return Error{"backend store: " + store_->lastError()};
  // The backend has not been handed out yet, so no listener can exist and the collected posts are
  // dropped.
  DatabaseEngine::Posts none;
  for (size_t i = 0; i < config_.instances().size(); ++i) {
    const InstanceInfo& info = config_.instances()[i];
    const int inst = static_cast<int>(i);
    if (seededIds_.count(engine_->storeId(inst)) || info.seed.empty() || !options_.seed) continue;
    if (engine_->IsEmpty(inst)) {
      const auto file = options_.resourceDir / "Backend" / "seed" / (info.seed + ".json");
      auto text = platform::data::AtomicFile::Read(file);
      auto doc = text.ok() ? platform::data::JsonParse(*text) : Result<OrderedJson>(Error{text.error()});
      if (!doc.ok()) {
        Log::Warning("seed of " + info.name + " not applied: " + doc.error());
        continue;
      }
      if (Outcome o = SeedInstance(inst, *doc, none); !o.ok()) {
        store_->Rollback();
        return Error{"seed of " + info.name + ": " + o.error.message};
      }
      report_.seeded.push_back(info.name);
    }
    store_->MarkSeeded(engine_->storeId(inst));
  }
  if (!store_->Commit()) return Error{"backend store: " + store_->lastError()};
  return {};
}

Status EmbeddedBackend::StartWebServer() {
  if (!options_.webServer) return {};
  // The web server calls these handlers outside the backend thread. They use only hooks_, clock_
  // and objects_; the engine and the accounts have no lock and must not be reached from here.
  auto web = extensions_.openWebServer(
      [this] {
        if (auto a = hooks_->timeAnswer()) return *a;
        return HttpAnswer{200, clock_.NowText()};
      },
      [this](std::string_view path) -> std::optional<platform::data::Bytes> {
        auto key = KeyPath::Parse(path);
        // A path that does not parse is answered like an object that is not there.
        if (!key.ok()) return std::nullopt;
        return objects_->Get(*key);
      },
      options_.webPort);
  if (!web.ok()) return Error{web.error()};
  web_ = std::move(*web);
  return {};
}

// A configured address wins over the backend's own web server; with neither, the result is empty.
std::string EmbeddedBackend::timeUrl() const {
  if (!config_.timeUrl().empty()) return config_.timeUrl();
  return web_ ? web_->baseUrl() + "/time" : std::string();
}

std::shared_ptr<SessionLink> EmbeddedBackend::OpenSession(App& app) {
  // The engine removes a session's listeners by this id, so ids count up and are not used again.
  return std::make_shared<SessionLink>(++nextSession_, std::make_shared<Mailbox>(app, hooks_));
}

// ---- operator access ------------------------------------------------------------------------------

Result<int> EmbeddedBackend::InstanceOf(std::string_view address) const {
  const int inst = config_.IndexOfAddress(address);
  if (inst < 0) return Error{"no database at \"" + std::string(address) + "\""};
  return inst;
}

// Queues the operation and blocks until it is answered. No session is set, so database access
// rules do not apply and Deliver calls the answer directly instead of through a mailbox. The
// promise can be captured by reference because future.get() keeps this frame alive until then.
// Called on the backend thread, it would wait for itself forever.
Outcome EmbeddedBackend::RunOperator(Operation op) {
  std::promise<Outcome> promise;
  auto future = promise.get_future();
  op.answer = [&promise](Outcome o) { promise.set_value(std::move(o)); };
  Submit(std::move(op));
  return future.get();
}

// Replaces the whole tree of the instance, seeded before or not, and marks it as seeded.
Status EmbeddedBackend::Seed(std::string_view address, const OrderedJson& document) {
  auto inst = InstanceOf(address);
  if (!inst.ok()) return Error{inst.error()};
  Operation op;
  op.kind = OpKind::Seed;
  op.instance = *inst;
  op.value = document;
  Outcome o = RunOperator(std::move(op));
  if (!o.ok()) return Error{o.error.message};
  return {};
}

Status EmbeddedBackend::SeedFromFile(std::string_view address, const std::filesystem::path& file) {
  auto text = platform::data::AtomicFile::Read(file);
  if (!text.ok()) return Error{text.error()};
  auto doc = platform::data::JsonParse(*text);
  if (!doc.ok()) return Error{file.string() + ": " + doc.error()};
  return Seed(address, *doc);
}

// Takes the same way as a client's Set but without a session, so neither access rules nor injected
// faults apply to it.
Status EmbeddedBackend::AdminSet(std::string_view address, std::string_view path,
                                 const OrderedJson& value) {
  auto inst = InstanceOf(address);
  if (!inst.ok()) return Error{inst.error()};
  auto key = KeyPath::Parse(path);
  if (!key.ok()) return Error{key.error()};
  Operation op;
  op.kind = OpKind::Set;
  op.instance = *inst;
  op.path = std::move(*key);
  op.value = value;
  Outcome o = RunOperator(std::move(op));
  if (!o.ok()) return Error{o.error.message};
  return {};
}

Result<OrderedJson> EmbeddedBackend::AdminGet(std::string_view address, std::string_view path) {
  auto inst = InstanceOf(address);
  if (!inst.ok()) return Error{inst.error()};
  auto key = KeyPath::Parse(path);
  if (!key.ok()) return Error{key.error()};
  Operation op;
  op.kind = OpKind::Read;
  op.instance = *inst;
  op.path = std::move(*key);
  Outcome o = RunOperator(std::move(op));
  if (!o.ok()) return Error{o.error.message};
  // An absent node is no error: it comes back as a null document.
  return o.value ? *o.value : OrderedJson();
}

// Only queues the error and does not wait for its delivery. An unknown address or a bad path is
// ignored.
void EmbeddedBackend::InjectListenerError(std::string_view address, std::string_view path,
                                          std::string message) {
  auto inst = InstanceOf(address);
  auto key = KeyPath::Parse(path);
  if (!inst.ok() || !key.ok()) return;
  Operation op;
  op.kind = OpKind::ListenerError;
  op.instance = *inst;
  op.path = std::move(*key);
  op.text = std::move(message);
  Submit(std::move(op));
}

// Returns once all that was queued before has been carried out: the read joins the end of the
// queue and is answered after its batch is finished. Deliveries are in their mailboxes by then,
// but the Apps may not have run them yet. Instance 0 must exist.
void EmbeddedBackend::Flush() {
  Operation op;
  op.kind = OpKind::Read;
  op.instance = 0;
  RunOperator(std::move(op));
}

// ---- the backend thread --------------------------------------------------------------------------

void EmbeddedBackend::Submit(Operation op) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      // The new count becomes visible before the operation is in the queue, but both happen under
      // the lock. SpinForArrival watches the count without the lock, and its caller then takes the
      // lock, so it finds the operation there.
      arrivals_.store(++submitted_, std::memory_order_release);
      queue_.push_back(std::move(op));
      wake_.notify_one();
      return;
    }
  }
  // Answered on the submitting thread and after the lock is released, because an answer may itself
  // call Submit, which takes the same lock.
  Done done;
  done.outcome = Outcome::Failure(ErrorCode::Unavailable, "the backend is shutting down");
  Deliver(op, done);
}

// Each round is one batch. The queue is swapped out under the lock and worked on without it, so
// Submit is not held up by the store. A batch whose transaction could not begin still passes
// through ExecuteFrom and FinishBatch, which give each of its operations a failure.
void EmbeddedBackend::WorkerLoop() {
  std::vector<Operation> batch;
  std::vector<Done> done;
  CommitGather gather{std::chrono::microseconds(options_.gatherMicroseconds)};
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything is done
      if (store_->shared()) Gather(lock, gather);  // its batch locks all it writes before it starts
      batch.swap(queue_);
    }
    // The list has to start empty for each batch, since UndoTouched reads back the places it names
    // when the commit fails.
    engine_->ForgetTouched();
    Done refreshed;  // what another server wrote, read again before this batch
    const bool began = store_->Begin() && LockBatch(batch, refreshed);
    ExecuteFrom(0, batch, done, began);
    // The file store takes no locks beforehand, so late arrivals can still join the open
    // transaction and share its commit.
    if (began && !store_->shared()) GatherWhileRunning(gather, batch, done);
    const std::chrono::microseconds commit = FinishBatch(batch, done, began, refreshed);
    {
      std::lock_guard lock(mutex_);
      // Counts operations just as submitted_ does, so WaitIdle can compare the two. It is raised
      // only after delivery.
      finished_ += batch.size();
      gather.Finished(batch.size(), queue_.size(), commit);
    }
    idle_.notify_all();
    batch.clear();
    done.clear();
  }
}

// Holds the batch back until the queue has reached the target, the whole wait is over, or one gap
// passes without an arrival. An arrival starts a new gap but does not move the end. With a wait of
// 200 µs and gaps of 50, arrivals at 40 and 80 shift the limit to 90 and then 130, and it cannot
// pass 200. Waiting releases the lock, so Submit can go on adding.
void EmbeddedBackend::Gather(std::unique_lock<std::mutex>& lock, const CommitGather& gather) {
  using Clock = std::chrono::steady_clock;
  if (gather.wait().count() <= 0) return;
  const Clock::time_point end = Clock::now() + gather.wait();
  for (size_t seen = queue_.size(); !stopping_ && seen < gather.target(); seen = queue_.size()) {
    const auto until = std::min(end, Clock::now() + gather.gap(seen));
    if (!wake_.wait_until(lock, until, [&] { return stopping_ || queue_.size() != seen; })) return;
  }
}

// Lets operations that arrive during the open transaction join it, so one commit serves more of
// them. It ends at the target size, on stopping, or when a spin brings nothing; what is still
// queued then is left for the next round.
void EmbeddedBackend::GatherWhileRunning(const CommitGather& gather, std::vector<Operation>& batch,
                                         std::vector<Done>& done) {
  using Clock = std::chrono::steady_clock;
  // Only the time spent waiting counts against the gather's wait, not carrying out what came.
  Clock::duration left = gather.wait();
  if (left <= Clock::duration::zero()) return;
  std::vector<Operation> arrived;
  std::unique_lock lock(mutex_);
  while (!stopping_ && batch.size() < gather.target()) {
    if (queue_.empty()) {
      // The wait is short and its end starts the commit: a sleeping thread would first wait for a
      // CPU once the last client came, on a busy machine about as long as the wait itself.
      const auto start = Clock::now();
      const Clock::duration wait = std::min<Clock::duration>(left, gather.gap(batch.size()));
      // Read under the lock while the queue is empty. An operation submitted between the unlock
      // and the first look at arrivals_ makes the two differ, so the spin ends at once and the
      // arrival is not missed.
      const uint64_t seen = submitted_;
      lock.unlock();
      SpinForArrival(seen, start + wait);
      lock.lock();
      // `left` can fall to zero or below. The next spin then ends at its first look at the clock,
      // and the loop returns unless something was queued meanwhile.
      left -= Clock::now() - start;
      if (queue_.empty() || stopping_) return;
    }
    arrived.swap(queue_);
    lock.unlock();
    // Newcomers are appended, so earlier operations keep their index and their entry in `done`;
    // execution starts at the first new one.
    const size_t first = batch.size();
    for (Operation& op : arrived) batch.push_back(std::move(op));
    arrived.clear();
    ExecuteFrom(first, batch, done, true);
    lock.lock();
  }
}

// The clock is read on one turn in 64 (n = 0, 64, 128), as that costs more than loading the
// counter. Because n starts at 0, a time already past ends the call on the first turn. Returning
// says nothing about the reason: the caller looks at the queue itself.
void EmbeddedBackend::SpinForArrival(uint64_t seen, std::chrono::steady_clock::time_point until) const {
  for (int n = 0; arrivals_.load(std::memory_order_acquire) == seen; ++n) {
    if (n % 64 == 0 && std::chrono::steady_clock::now() >= until) return;
#if defined(__x86_64__) || defined(__i386__)
    // Tells the processor that this is a spin loop, which saves power and leaves more room to the
    // other hardware thread of the core.
    __builtin_ia32_pause();
#endif
  }
}

// Waits for what was submitted up to this call, not for an empty queue. With submitted_ at 12 it
// is satisfied when finished_ reaches 12, even if a 13th operation is already waiting.
void EmbeddedBackend::WaitIdle() {
  std::unique_lock lock(mutex_);
  const uint64_t target = submitted_;
  idle_.wait(lock, [&] { return finished_ >= target || stopping_; });
}

// done[i] belongs to batch[i], so `done` grows along with the batch and earlier results stay.
// Without a transaction nothing is executed and each operation gets the store's error.
void EmbeddedBackend::ExecuteFrom(size_t first, std::vector<Operation>& batch, std::vector<Done>& done, bool began) {
  done.resize(batch.size());
  for (size_t i = first; i < batch.size(); ++i) {
    if (!began) {
      done[i].outcome = Outcome::Failure(ErrorCode::Failed, "store unavailable: " + store_->lastError());
      continue;
    }
    try {
      Execute(batch[i], done[i]);
    } catch (const std::exception& e) {  // a fault of ours must not take the backend thread down
      Log::Error(std::string("backend: operation failed: ") + e.what());
      done[i].outcome = Outcome::Failure(ErrorCode::Failed, std::string("internal error: ") + e.what());
    }
  }
}

// Ends the transaction, then repairs memory if that failed, takes backups, and delivers last. The
// returned time covers the commit alone; WorkerLoop hands it to the gather as a measure for later
// waits.
std::chrono::microseconds EmbeddedBackend::FinishBatch(std::vector<Operation>& batch, std::vector<Done>& done,
                                                       bool began, Done& refreshed) {
  const auto commitStart = std::chrono::steady_clock::now();
  const auto fault = began ? hooks_->TakeFault(BackendHooks::kCommit, "") : std::nullopt;
  // An injected commit fault rolls back instead of committing, so everything after it runs just as
  // for a store that could not save.
  if (fault) store_->Rollback();
  const bool committed = began && !fault && store_->Commit();
  const auto commitTime = std::chrono::steady_clock::now() - commitStart;
  if (began) CountCommit(std::chrono::duration<double>(commitTime).count());
  if (began && !committed) {
    const std::string why = "the store could not save: " + (fault ? fault->message : store_->lastError());
    Log::Error("backend: " + why);
    // Runs backwards because each undo restores the session as it was before its own operation.
    // After two sign-ins of one session, the second undo gives the state between them and the
    // first then gives the state before both; forwards, the middle state would remain.
    for (size_t i = done.size(); i-- > 0;)
      if (done[i].undo) done[i].undo();
    if (auto st = UndoBatch(batch); !st.ok()) Log::Error("backend: reading the store back failed: " + st.error());
    // Reads fail along with the writes, since they may have seen changes of this batch that no
    // longer exist. The listener posts are dropped for the same reason.
    for (auto& d : done) {
      d.outcome = Outcome::Failure(ErrorCode::Failed, why);
      d.notes.clear();
    }
  }
  // Backups wait until here so that the copy includes what this batch committed. After a failed
  // commit the outcome is already a failure and no copy is made.
  for (size_t i = 0; i < batch.size(); ++i)
    if (batch[i].kind == OpKind::Backup && done[i].outcome.ok()) done[i].outcome = ExecuteBackup(batch[i].text);
  // These changes were made by another server, so their posts go out even when this batch failed,
  // and ahead of the batch's own.
  for (auto& note : refreshed.notes) note.mailbox->Enqueue(std::move(note.fn));
  {
    AnswerWaiter::WakeTree wakes;  // the request threads waiting for this batch wake one another
    for (size_t i = 0; i < batch.size(); ++i) Deliver(batch[i], done[i]);
  }
  return std::chrono::duration_cast<std::chrono::microseconds>(commitTime);
}

// For a shared store, locks the places of the batch and then reads them again, so that the
// operations work on current values. Locking comes first: a value read before the lock could be
// changed by another server in between. On false the transaction is already rolled back, and
// WorkerLoop lets the batch fail. The file store needs none of this.
bool EmbeddedBackend::LockBatch(const std::vector<Operation>& batch, Done& done) {
  if (!store_->shared()) return true;
  BatchLocks locks;
  std::vector<std::pair<int64_t, std::string>> reads;
  for (const Operation& op : batch) {
    if (op.instance >= 0 && op.instance < static_cast<int>(config_.instances().size())) locks.Add(op);
    // What another server announced is read with the rest ("d <store id> <path>").
    if (op.kind == OpKind::Refresh && op.text.starts_with("d "))
      if (const size_t space = op.text.find(' ', 2); space != std::string::npos)
        reads.emplace_back(std::strtoll(op.text.c_str() + 2, nullptr, 10), op.text.substr(space + 1));
  }
  const auto places = locks.places();
  for (const auto& place : places) reads.emplace_back(engine_->storeId(place.inst), place.path.text());
  // Sorting brings equal pairs together, as unique requires, so a place that is both announced and
  // used by this batch is fetched once.
  std::sort(reads.begin(), reads.end());
  reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
  if (!store_->TakeLocks(locks.Locks([this](int inst) { return engine_->storeId(inst); })) ||
      !store_->Prefetch(reads)) {
    store_->Rollback();
    return false;
  }
  // Differences found here come from other servers. Their posts go into a separate Done, since
  // those of the batch are cleared when its commit fails.
  for (const auto& place : places)
    if (auto st = engine_->Reload(place.inst, place.path, done.notes); !st.ok()) {
      store_->Rollback();
      return false;
    }
  return true;
}

// Brings memory in line with what another server announced. "*" reads everything again, "s" drops
// one stored session, "a" reads the sign-in rows of one account, and "d" reloads one place of an
// instance; other notes are ignored. An "a" or "d" note names what changed and not its new value,
// so handling it late or twice still ends at what the store holds.
void EmbeddedBackend::ExecuteRefresh(const std::string& note, Done& done) {
  if (note == "*") {  // the listening connection was lost: anything may have changed
    for (size_t i = 0; i < config_.instances().size(); ++i)
      if (auto st = engine_->Reload(static_cast<int>(i), KeyPath(), done.notes); !st.ok())
        Log::Error("backend: reading the store again failed: " + st.error());
    // Read into a registry of its own and taken over only when the read succeeded, so a failure
    // halfway leaves the present accounts as they were.
    AccountRegistry stored;
    RowStore::Visitor v;
    v.account = [&](const Account& a) { stored.Put(a); };
    v.session = [&](std::string_view secret, std::string_view uid) { stored.PutStoredSession(secret, uid); };
    if (auto st = store_->ReadSignIns(v); st.ok()) accounts_.TakeContentsOf(stored);
    return;
  }
  // The shortest usable note has three characters: the letter, a space and one more.
  if (note.size() < 3 || note[1] != ' ') return;
  const std::string rest = note.substr(2);
  if (note[0] == 's') {
    accounts_.EraseStoredSession(rest);
    return;
  }
  if (note[0] == 'a') {
    RowStore::Visitor v;
    v.account = [&](const Account& a) { accounts_.Put(a); };
    v.session = [&](std::string_view stored, std::string_view uid) { accounts_.PutStoredSession(stored, uid); };
    if (auto st = store_->ReadSignInsOf(rest, v); !st.ok()) Log::Error("backend: reading an account again failed: " + st.error());
    return;
  }
  if (note[0] != 'd') return;
  const size_t space = rest.find(' ');
  if (space == std::string::npos) return;
  const int inst = engine_->InstanceOfStoreId(std::strtoll(rest.c_str(), nullptr, 10));
  auto path = KeyPath::Parse(std::string_view(rest).substr(space + 1));
  // The note may concern an instance that is not configured on this server; its index is then -1.
  if (inst < 0 || !path.ok()) return;
  if (auto st = engine_->Reload(inst, *path, done.notes); !st.ok())
    Log::Error("backend: reading the store again failed: " + st.error());
}

// Listener posts are queued before the answer, so those of a write go in ahead of its own answer.
// Without a session the answer runs on the calling thread: the backend thread, or the submitter's
// when Submit refuses.
void EmbeddedBackend::Deliver(Operation& op, Done& done) {
  for (auto& note : done.notes) note.mailbox->Enqueue(std::move(note.fn));
  if (!op.answer) return;
  if (!op.session) {
    op.answer(std::move(done.outcome));
    return;
  }
  op.session->mailbox()->Enqueue(
      [answer = std::move(op.answer), outcome = std::move(done.outcome)]() mutable {
        answer(std::move(outcome));
      });
}

// Hands each kind to its part of the backend. An operation that leaves done.outcome untouched
// counts as successful, as listener removal and Backup do here.
void EmbeddedBackend::Execute(Operation& op, Done& done) {
  switch (op.kind) {
    case OpKind::SignInAnonymous:
    case OpKind::SignInGames:
    case OpKind::SignOut:
    case OpKind::BindSession:
    case OpKind::ResumeSession: ExecuteAuth(op, done); return;
    case OpKind::CheckSession:
      if (!ValidateSession(op.text, op.secret)) done.outcome = Outcome::Failure(ErrorCode::PermissionDenied, "unknown session");
      return;
    case OpKind::RoomTicket:
      done.outcome = Outcome::Failure(ErrorCode::InvalidArgument, "room tickets are brisora-server's");
      return;
    case OpKind::PutObject:
    case OpKind::ObjectUrl: ExecuteStorage(op, done); return;
    case OpKind::RemoveListener: engine_->RemoveListener(op.listener->id); return;
    case OpKind::CloseSession: engine_->RemoveSession(op.session->id()); return;
    case OpKind::ListenerError: engine_->ListenerError(op.instance, op.path, op.text, done.notes); return;
    case OpKind::Seed: done.outcome = SeedInstance(op.instance, op.value, done.notes); return;
    case OpKind::Backup: return;  // once the batch is committed
    case OpKind::Refresh: ExecuteRefresh(op.text, done); return;
    default: ExecuteDatabase(op, done); return;
  }
}

void EmbeddedBackend::ExecuteDatabase(Operation& op, Done& done) {
  const SessionLink* who = op.session.get();
  // Faults are injected only into operations with a session, so operator calls are not hit. Adding
  // a listener is left out as well; errors for listeners come through InjectListenerError.
  if (who && op.kind != OpKind::AddListener)
    if (auto fault = hooks_->TakeFault(config_.instances()[op.instance].address, op.path.text())) {
      done.outcome = Failure(*fault);
      return;
    }
  DatabaseEngine& db = *engine_;
  switch (op.kind) {
    case OpKind::Read: done.outcome = db.Read(op.instance, op.path, who); return;
    case OpKind::SetRaw: {
      // Parsed before the engine is called, so bad JSON changes nothing.
      auto parsed = platform::data::JsonParse(op.text);
      if (!parsed.ok()) {
        done.outcome = Outcome::Failure(ErrorCode::InvalidArgument, "bad JSON: " + parsed.error());
        return;
      }
      done.outcome = db.Set(op.instance, op.path, *parsed, who, done.notes);
      return;
    }
    case OpKind::Set: done.outcome = db.Set(op.instance, op.path, op.value, who, done.notes); return;
    case OpKind::Update:
      done.outcome = db.Update(op.instance, op.path, op.value, who, done.notes);
      return;
    case OpKind::CompareAndSet:
      done.outcome = db.CompareAndSet(op.instance, op.path, op.expected, op.value, who, done.notes);
      return;
    case OpKind::Increment:
      done.outcome = db.Increment(op.instance, op.path, op.value, who, done.notes);
      return;
    case OpKind::AddListener:
      // The session is dereferenced, so an AddListener operation must carry one.
      db.AddListener(op.instance, op.path, *op.session, op.listener, done.notes);
      return;
    default: return;
  }
}

// The empty path is the root, so the document replaces the whole tree, and the null session means
// no access rules. Data and mark are written in the same transaction and are saved or lost
// together.
Outcome EmbeddedBackend::SeedInstance(int inst, const OrderedJson& document,
                                      DatabaseEngine::Posts& out) {
  Outcome o = engine_->Set(inst, KeyPath(), document, nullptr, out);
  if (o.ok()) store_->MarkSeeded(engine_->storeId(inst));
  return o;
}

// ---- sign-in ------------------------------------------------------------------------------------

Account EmbeddedBackend::NewAccount(bool anonymous, std::string gamesId) {
  Account a;
  // Put under a uid already in use would replace another player's account, so ids are drawn until
  // one is free.
  do {
    a.uid = AccountRegistry::NewId(28);
  } while (accounts_.Find(a.uid));
  a.anonymous = anonymous;
  a.gamesId = std::move(gamesId);
  accounts_.Put(a);
  store_->PutAccount(a);
  return a;
}

// Memory is asked by the secret and the store by its stored form, so the secret is cleared last.
// The uid is left to the caller: signing out empties it, and StartSession sets the new one.
void EmbeddedBackend::EndSession(SessionLink& s) {
  if (s.secret.empty()) return;
  accounts_.EraseSession(s.secret);
  store_->DeleteSession(accounts_.StoredFormOf(s.secret));
  s.secret.clear();
}

// Gives the session a fresh secret for the account, in memory and in the store, and reports it
// through `out`. With keepOld the former secret is only forgotten by the link, and its stored
// session stays usable; otherwise it is deleted. That has to happen before the new secret is set,
// as EndSession deletes whichever one the link holds.
void EmbeddedBackend::StartSession(SessionLink& s, const Account& account, Outcome& out, bool keepOld) {
  if (keepOld)
    s.secret.clear();
  else
    EndSession(s);
  s.secret = AccountRegistry::NewId(40);
  accounts_.PutSession(s.secret, account.uid);
  store_->PutSession(accounts_.StoredFormOf(s.secret), account.uid);
  s.SetUid(account.uid);
  s.lastGuest.clear();
  out.text = account.uid;
  out.anonymous = account.anonymous;
  out.secret = s.secret;
}

void EmbeddedBackend::ExecuteAuth(Operation& op, Done& done) {
  SessionLink& s = *op.session;
  // Captured before anything changes. When the commit fails, UndoBatch restores the accounts from
  // the store, but these three fields live only in the link. The captured pointer keeps the link
  // alive until then.
  done.undo = [link = op.session, uid = s.uid(), secret = s.secret, guest = s.lastGuest] {
    link->SetUid(uid);
    link->secret = secret;
    link->lastGuest = guest;
  };
  const auto current = accounts_.Find(s.uid());
  if (op.kind == OpKind::BindSession) {
    // A pair that does not match leaves the session as it was.
    if (accounts_.Validate(op.text, op.secret)) {
      s.SetUid(op.text);
      s.secret = op.secret;
      s.lastGuest.clear();
    }
    return;
  }
  if (op.kind == OpKind::ResumeSession) {
    ResumeSession(s, op.text, done.outcome);
    return;
  }
  if (op.kind == OpKind::SignOut) {
    // Only a guest is remembered, so that a games sign-in coming next can still take that account
    // over; signing out of a games account empties the field.
    s.lastGuest = current && current->anonymous ? current->uid : std::string();
    EndSession(s);
    s.SetUid({});
    return;
  }
  if (auto fault = hooks_->TakeFault(BackendHooks::kAuth, "")) {
    done.outcome = Failure(*fault);
    return;
  }
  // A session that is already a guest keeps its account and gets a new secret, so signing in again
  // does not pile up accounts. From a games account, or when signed out, a new guest is made.
  if (op.kind == OpKind::SignInAnonymous)
    StartSession(s, current && current->anonymous ? *current : NewAccount(true, {}), done.outcome);
  else
    SignInGames(s, current, op.text, done.outcome);
}

// The session file of a player of this process lost its secret: the store still knows the user
// signed in here, so the player goes on as that user with a new secret.
void EmbeddedBackend::ResumeSession(SessionLink& s, const std::string& uid, Outcome& out) {
  const auto account = accounts_.Find(uid);
  // The account must exist, must not have been taken over by a games account, and must still have
  // a session. Once its last session has ended, the uid alone resumes nothing.
  if (!account || !account->supersededBy.empty() || !accounts_.HasSessionOf(uid)) {
    out = Outcome::Failure(ErrorCode::PermissionDenied, "no stored session of this user");
    return;
  }
  StartSession(s, *account, out);
}

// Signs in with a games-service token, finding the account by its games id or making one. Form and
// signature are checked before anything is written, so a refused token leaves accounts and session
// unchanged.
void EmbeddedBackend::SignInGames(SessionLink& s, const std::optional<Account>& current,
                                  std::string_view token, Outcome& out) {
  const auto parsed = AccountRegistry::ParseGamesToken(token);
  if (!parsed) {
    out = Outcome::Failure(ErrorCode::InvalidArgument, "malformed games-service id token");
    return;
  }
  if (!platform::device::GamesTokenSignature::Verify(gamesKey_, parsed->accountId, parsed->signedNonce)) {
    out = Outcome::Failure(ErrorCode::InvalidArgument, "the games-service id token is not signed by the games service");
    return;
  }
  // The guest this App is signed in as, or signed out of just before: the games account takes it over.
  const std::string guest = current && current->anonymous ? current->uid : s.lastGuest;
  auto found = accounts_.FindByGamesId(parsed->accountId);
  const Account account = found ? *found : NewAccount(false, parsed->accountId);
  // Looked up again, since the uid may come from an earlier sign-out. The guest's account stays
  // and merely points to its successor, after which ResumeSession refuses it. If both are the same
  // account there is nothing to take over. No database content is moved here.
  if (auto g = accounts_.Find(guest); g && g->anonymous && g->uid != account.uid) {
    g->supersededBy = account.uid;
    accounts_.Put(*g);
    store_->PutAccount(*g);
  }
  // Linking the signed-in guest keeps the guest's session: the App returns to it when the link fails.
  StartSession(s, account, out, current && current->anonymous && current->uid != account.uid);
}

std::optional<Account> EmbeddedBackend::ValidateSession(std::string_view uid, std::string_view secret) const {
  // Memory answers first. Only a shared store is asked about a pair that memory does not know, and
  // an empty uid or secret is turned down without asking.
  if (auto known = accounts_.Validate(uid, secret)) return known;
  if (!store_ || !store_->shared() || uid.empty() || secret.empty()) return std::nullopt;
  // Signed in through another server a moment ago: its announcement may still be on its way.
  // Memory is left to the announcement, which also carries a sign-out that came after.
  return store_->CommittedSession(uid, accounts_.StoredFormOf(secret));
}

// ---- file storage -------------------------------------------------------------------------------

void EmbeddedBackend::ExecuteStorage(Operation& op, Done& done) {
  // The checks run in a fixed order: injected fault, access rules, then whether the path can be
  // stored. The objects themselves are reached only after all three, so a refusal does not reveal
  // whether an object exists.
  if (auto fault = hooks_->TakeFault(BackendHooks::kStorage, op.path.text())) {
    done.outcome = Failure(*fault);
    return;
  }
  // Unlike in the database, a missing session does not skip the rules; they are asked with an
  // empty uid.
  const std::string uid = op.session ? op.session->uid() : std::string();
  const bool put = op.kind == OpKind::PutObject;
  std::string reason = put ? storageRules_.CheckStorageWrite(op.path, uid)
                           : storageRules_.CheckStorageRead(op.path, uid);
  if (!reason.empty()) {
    done.outcome = Outcome::Failure(ErrorCode::PermissionDenied, std::move(reason));
    return;
  }
  // Applied whichever store holds the objects, so the shared one takes no path that the folder
  // would refuse.
  if (std::string refusal = FileStore::Refusal(op.path); !refusal.empty()) {
    done.outcome = Outcome::Failure(ErrorCode::InvalidArgument, std::move(refusal));
    return;
  }
  if (put) {
    // The reason names the server's folders: it stays in the log.
    if (auto st = objects_->Put(op.path, op.bytes); !st.ok()) {
      Log::Error("storage: " + st.error());
      done.outcome = Outcome::Failure(ErrorCode::Failed, "storage: the object could not be written");
    }
    return;
  }
  if (!objects_->Exists(op.path)) {
    done.outcome = Outcome::Failure(ErrorCode::NotFound, "no object at \"" + op.path.text() + "\"");
    return;
  }
  // The web server's address is preferred. A file address is given only when the objects lie in
  // this backend's own folder.
  if (web_) done.outcome.text = web_->ObjectUrl(op.path.text());
  else if (objects_ == &files_) done.outcome.text = "file://" + files_.FileOf(op.path).string();
}

// ---- a failed commit ------------------------------------------------------------------------------

Status EmbeddedBackend::UndoBatch(const std::vector<Operation>& batch) {
  // Runs after the transaction has ended without a commit, so what is read here is the last saved
  // state. The engine reads back only the places this batch wrote.
  if (auto st = engine_->UndoTouched(); !st.ok()) return st;
  const bool signIns = std::any_of(batch.begin(), batch.end(), [](const Operation& op) {
    return op.kind == OpKind::SignInAnonymous || op.kind == OpKind::SignInGames || op.kind == OpKind::SignOut;
  });
  if (!signIns) return {};
  // The sign-in tables are small: read whole, and taken in place of memory's at once.
  AccountRegistry stored;
  BackendStore::Visitor v;
  v.account = [&](const Account& a) { stored.Put(a); };
  v.session = [&](std::string_view secret, std::string_view uid) { stored.PutStoredSession(secret, uid); };
  if (auto st = store_->ReadSignIns(v); !st.ok()) return st;
  accounts_.TakeContentsOf(stored);
  return {};
}

// ---- operator backups and figures -----------------------------------------------------------------

Status EmbeddedBackend::Backup(const std::filesystem::path& destination) {
  // Goes through the queue, so the copy is taken on the backend thread after a commit and no batch
  // writes meanwhile. The caller waits for the result.
  Operation op;
  op.kind = OpKind::Backup;
  op.text = destination.string();
  Outcome o = RunOperator(std::move(op));
  if (!o.ok()) return Error{o.error.message};
  return {};
}

Outcome EmbeddedBackend::ExecuteBackup(const std::filesystem::path& destination) {
  std::error_code ec;
  // An existing destination is refused, so files of two backups cannot mix.
  if (std::filesystem::exists(destination, ec))
    return Outcome::Failure(ErrorCode::InvalidArgument, "backup: " + destination.string() + " exists already");
  std::filesystem::create_directories(destination, ec);
  if (ec) return Outcome::Failure(ErrorCode::Failed, "backup: cannot make " + destination.string() + ": " + ec.message());
  if (!file_)
    return Outcome::Failure(ErrorCode::InvalidArgument, "backup: the rows are in PostgreSQL; back it up with its own tools");
  if (auto st = file_->BackupTo(destination / kStoreFile); !st.ok())
    return Outcome::Failure(ErrorCode::Failed, "backup: " + st.error());
  // Objects are written on this thread too: the folder is as the store knows it.
  if (std::filesystem::exists(files_.root(), ec))
    std::filesystem::copy(files_.root(), destination / files_.root().filename(),
                          std::filesystem::copy_options::recursive, ec);
  // The keys of the folder (games-service tokens, session secrets) go with it.
  for (const auto& entry : std::filesystem::directory_iterator(options_.folder, ec))
    if (!ec && entry.is_regular_file() && entry.path().extension() == ".key")
      std::filesystem::copy_file(entry.path(), destination / entry.path().filename(), ec);
  if (ec) return Outcome::Failure(ErrorCode::Failed, "backup: copying the files failed: " + ec.message());
  Log::Info("backend: backup taken into " + destination.string());
  return {};
}

// Counts each transaction that began, including those that failed to commit. Commits of 2 ms and 6
// ms give a count of 2, a sum of 0.008 s and a longest of 0.006 s. The figures have a mutex of
// their own, so reading them does not hold up the queue.
void EmbeddedBackend::CountCommit(double seconds) {
  std::lock_guard lock(statsMutex_);
  ++commitStats_.commits;
  commitStats_.seconds += seconds;
  commitStats_.longestSeconds = std::max(commitStats_.longestSeconds, seconds);
}

EmbeddedBackend::CommitStats EmbeddedBackend::commitStats() const {
  std::lock_guard lock(statsMutex_);
  // Copied under the lock, so the figures belong to the same moment.
  return commitStats_;
}

}  // namespace platform::cloud
