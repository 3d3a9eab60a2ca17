#pragma once
// The backend that runs inside the process: the realtime database of every configured instance,
// sign-in accounts, file storage and the web time endpoint. One object serves every App of the
// process (each App connects with Cloud::Attach); the program keeps it in <dataDir>/backend.
//
// One backend thread carries out all operations in arrival order, in batches: a batch is one
// store transaction, and nothing of it (answers, listener deliveries) leaves before the commit,
// so an answered write is in the store. While a batch waits for more clients (CommitGather),
// what arrives is carried out into it at once. A store file that is damaged or not ours is logged, kept
// beside as store.db.corrupt-<time> and a fresh store starts with every row of it that still reads
// (accounts, sessions and records stay); a row that cannot be used (bad JSON, a path past the
// limits) is skipped, reported and left in the store (see startReport()).
//
// Folder layout: store.db (+ -wal), storage/ (file storage objects), games-service.key. On a
// shared PostgreSQL database the objects are rows there (PgObjects), served by every server.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/cloud/AccessRules.h"
#include "platform/cloud/AccountRegistry.h"
#include "platform/cloud/AnswerWaiter.h"
#include "platform/cloud/Backend.h"
#include "platform/cloud/BackendClock.h"
#include "platform/cloud/BackendHooks.h"
#include "platform/cloud/BackendStore.h"
#include "platform/cloud/CommitGather.h"
#include "platform/cloud/DatabaseEngine.h"
#include "platform/cloud/FileStore.h"
#include "platform/cloud/InstanceConfig.h"
#include "platform/cloud/Operation.h"
#include "platform/cloud/StoreExtensions.h"
#include "platform/cloud/WebEndpoint.h"
#include "platform/data/Result.h"

namespace platform {
class App;
}

namespace platform::cloud {

struct BackendOptions {
  std::filesystem::path folder;                // required
  std::filesystem::path resourceDir;           // Backend/instances.json, Backend/seed/; empty = default
  std::optional<InstanceConfig> instances;     // instead of the resource
  bool seed = true;                            // fill new instances from their seed documents
  bool webServer = true;                       // loopback HTTP: time endpoint, storage addresses (an extension)
  int webPort = 0;                             // 0 = any free port
  bool fullSync = false;                       // also survive a power loss (slower commits)
  // A PostgreSQL database (postgresql://... or key=value settings) that holds the rows instead of
  // <folder>/store.db, shared with other servers; empty = SQLite. Never logged.
  std::string database;
  // The store keeps session secrets as HMACs under <folder>/session.key (made on the first start);
  // sessions stored in clear before are rewritten so at start.
  bool hashSessions = false;
  // A batch waits up to this long (and no longer than half a commit) for the clients the last
  // commit answered (answered together, they come back together, a little apart): fewer,
  // fuller commits under a steady load of many clients (CommitGather). On the store file the
  // backend thread spins through that wait, which ends the batch. 0: a batch starts with what is
  // queued.
  int gatherMicroseconds = 0;
  // The key games-service tokens are signed with (64 hex digits); empty = the one kept in
  // <folder>/games-service.key, made on the first start.
  std::string gamesServiceKey;
  // Tests: every frame of an attached App first waits until the backend has carried out what was
  // asked before, so an answer arrives exactly in the frame after its request. Off in the game:
  // the loop never waits for the backend.
  bool lockstep = false;
};

struct StartReport {
  bool setAside = false;                       // the old store was damaged or foreign
  std::vector<std::filesystem::path> setAsideFiles;
  std::string problem;
  size_t salvagedRows = 0;                     // rows of a damaged store carried into the fresh one
  std::vector<std::string> cutTables;          // tables of which a damaged part was lost
  size_t skippedRows = 0;                      // rows the database could not use (kept in the store)
  std::vector<std::string> seeded;             // instances filled from seed documents
};

class EmbeddedBackend : public Backend {
 public:
  // With the shared PostgreSQL store and the salvage of a damaged store file (SharedStores, in
  // platform_cloud).
  static platform::data::Result<std::shared_ptr<EmbeddedBackend>> Start(BackendOptions options);
  // With only what `extensions` holds (platform_cloud_core alone: an empty set). Without the shared
  // store a `database` option fails to start; without salvage a damaged store file fails to start
  // and is left as it is; without the web server the `webServer` option fails to start.
  static platform::data::Result<std::shared_ptr<EmbeddedBackend>> StartWith(BackendOptions options,
                                                                            StoreExtensions extensions);
  // Finishes every queued operation first.
  ~EmbeddedBackend() override;
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  const InstanceConfig& instances() const override { return config_; }
  const StartReport& startReport() const { return report_; }
  const std::filesystem::path& folder() const { return options_.folder; }
  // Where file storage objects are kept (any thread may read).
  ObjectStore& objects() const { return *objects_; }
  BackendHooks& hooks() { return *hooks_; }
  BackendClock& clock() { return clock_; }
  // What the simulated games service of an attached App signs its tokens with. Never logged.
  const std::string& gamesServiceKey() const override { return gamesKey_; }
  // The time endpoint: the configured address, else our web server's, else "".
  std::string timeUrl() const override;

  // Operator data and test access. These block until done: never call them from the backend
  // thread (an answer or listener callback of an operator operation).
  platform::data::Status Seed(std::string_view address, const OrderedJson& document);
  platform::data::Status SeedFromFile(std::string_view address, const std::filesystem::path& file);
  platform::data::Status AdminSet(std::string_view address, std::string_view path,
                                  const OrderedJson& value);
  platform::data::Result<OrderedJson> AdminGet(std::string_view address, std::string_view path);
  // A consistent copy of the store and the stored files, taken between two commits while the
  // backend serves, into the new folder `destination` (its layout is the backend folder's).
  platform::data::Status Backup(const std::filesystem::path& destination);
  struct CommitStats {
    uint64_t commits = 0;
    double seconds = 0, longestSeconds = 0;  // all commits together; the longest one
  };
  CommitStats commitStats() const;
  // Delivers an error to every listener at exactly `path` (they stay registered).
  void InjectListenerError(std::string_view address, std::string_view path, std::string message);
  // Waits until everything queued so far is committed and its answers are on their way.
  void Flush();
  // The same without an operation of its own (the lockstep frame hook).
  void WaitIdle() override;
  bool lockstep() const override { return options_.lockstep; }

  // Client plumbing (Cloud, Database, Auth, Storage).
  std::shared_ptr<SessionLink> OpenSession(App& app) override;
  void Submit(Operation op) override;
  // On a shared store, a session memory does not know yet is looked up there (any thread).
  std::optional<Account> ValidateSession(std::string_view uid, std::string_view secret) const override;
  // What the store keeps of a session secret.
  std::string StoredFormOf(std::string_view secret) const { return accounts_.StoredFormOf(secret); }
  // Memory only: never waits on the store.
  std::optional<Account> KnownSession(std::string_view uid, std::string_view secret) const {
    return accounts_.Validate(uid, secret);
  }

 private:
  struct Done {
    Outcome outcome;
    DatabaseEngine::Posts notes;
    std::function<void()> undo;  // restores session state when the batch fails
  };

  EmbeddedBackend(BackendOptions options, StoreExtensions extensions, InstanceConfig config);
  platform::data::Status LoadGamesKey();
  platform::data::Status LoadSessionKey();
  // Rewrites the sessions the store held in clear by their digest.
  platform::data::Status MigrateSessions();
  platform::data::Status OpenStore();
  platform::data::Status OpenSharedStore();
  bool CanSalvage() const;
  static std::string NoSalvage();  // the end of the error when the store cannot be salvaged
  // Sets the damaged store aside and opens a fresh one holding `rows` (none: empty).
  platform::data::Status StartFresh(const std::string& problem, const BackendStore::Salvaged* rows);
  platform::data::Status LoadState();
  platform::data::Status SeedNewInstances();
  platform::data::Status StartWebServer();
  platform::data::Result<int> InstanceOf(std::string_view address) const;
  Outcome RunOperator(Operation op);

  void WorkerLoop();
  // Waits (mutex_ held) for the clients `gather` expects back before a batch (a shared store's).
  void Gather(std::unique_lock<std::mutex>& lock, const CommitGather& gather);
  // The same on the store file, carrying out each operation as it arrives into the open batch.
  void GatherWhileRunning(const CommitGather& gather, std::vector<Operation>& batch, std::vector<Done>& done);
  // Until an operation arrives after the `seen`th or `until` passes, without sleeping (mutex_ not held).
  void SpinForArrival(uint64_t seen, std::chrono::steady_clock::time_point until) const;
  // Carries out batch[first..] into the open transaction (`began` false: each fails).
  void ExecuteFrom(size_t first, std::vector<Operation>& batch, std::vector<Done>& done, bool began);
  // Commits the batch and answers it; the time its commit took.
  std::chrono::microseconds FinishBatch(std::vector<Operation>& batch, std::vector<Done>& done, bool began,
                                        Done& refreshed);
  void Execute(Operation& op, Done& done);
  void ExecuteDatabase(Operation& op, Done& done);
  void ExecuteAuth(Operation& op, Done& done);
  void ExecuteStorage(Operation& op, Done& done);
  // What another server announced it wrote: memory is read again there.
  void ExecuteRefresh(const std::string& note, Done& done);
  // A batch on a shared store first locks what it writes and reads it again; false when the
  // store could not.
  bool LockBatch(const std::vector<Operation>& batch, Done& done);
  // After the batch's commit, outside a transaction.
  Outcome ExecuteBackup(const std::filesystem::path& destination);
  void CountCommit(double seconds);
  // After a failed commit: memory back to the store's state where the batch changed it.
  platform::data::Status UndoBatch(const std::vector<Operation>& batch);
  void Deliver(Operation& op, Done& done);
  Outcome SeedInstance(int inst, const OrderedJson& document, DatabaseEngine::Posts& out);

  void SignInGames(SessionLink& s, const std::optional<Account>& current, std::string_view token,
                   Outcome& out);
  // `keepOld`: the session signed in before stays valid (an account link).
  void StartSession(SessionLink& s, const Account& account, Outcome& out, bool keepOld = false);
  void EndSession(SessionLink& s);
  void ResumeSession(SessionLink& s, const std::string& uid, Outcome& out);
  Account NewAccount(bool anonymous, std::string gamesId);

  BackendOptions options_;
  StoreExtensions extensions_;
  InstanceConfig config_;
  StartReport report_;
  std::string gamesKey_;
  std::shared_ptr<BackendHooks> hooks_;
  BackendClock clock_;
  AccountRegistry accounts_;
  AccessRules storageRules_;
  FileStore files_;
  std::unique_ptr<ObjectStore> sharedObjects_;  // a shared store's objects
  ObjectStore* objects_ = &files_;
  std::unique_ptr<RowStore> store_;
  BackendStore* file_ = nullptr;  // store_ when it is the SQLite file
  std::unique_ptr<DatabaseEngine> engine_;
  std::unique_ptr<WebEndpoint> web_;
  std::unordered_set<int64_t> seededIds_;  // instances filled (or found filled) once

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  uint64_t submitted_ = 0, finished_ = 0;
  std::atomic<uint64_t> arrivals_{0};  // submitted_, read without the lock while a batch gathers
  std::vector<Operation> queue_;
  bool stopping_ = false;
  std::atomic<uint64_t> nextSession_{0};
  mutable std::mutex statsMutex_;
  CommitStats commitStats_;
  std::thread worker_;
};

}  // namespace platform::cloud
