#pragma once
// The backend of a brisora-server, reached over HTTP/JSON: what EmbeddedBackend does in the
// process, done by the server. Connect asks the server for its instances (blocking, before the
// game starts). Operations then go out in order on one worker thread, each App's session carrying
// its own token; answers and listener deliveries reach the App's loop through its mailbox, as on
// the embedded form. A server that cannot be reached answers Unavailable; listeners keep trying,
// and so does a sign-in, with back-off: meanwhile the App's device reports no network (the game
// shows what it shows with the network off), and the network is back once the server answers.
// Games-service sign-in needs the server's games key (BRISORA_GAMES_KEY), else it is refused.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/cloud/Backend.h"
#include "platform/data/Result.h"
#include "platform/net/HttpEndpoint.h"

namespace platform::net {

class ListenerStream;

struct RemoteOptions {
  ServerAddress address;
  std::vector<ServerAddress> cluster;  // several servers: tried in turn (address is the first)
  bool tls = false;
  std::string caFile;       // TLS: the certificate (or CA) to trust
  int timeoutSeconds = 10;
  std::string gamesServiceKey;
  std::optional<platform::cloud::InstanceConfig> fallbackInstances;
};

class RemoteBackend : public platform::cloud::Backend {
 public:
  static platform::data::Result<std::shared_ptr<RemoteBackend>> Connect(RemoteOptions options);
  RemoteBackend(RemoteOptions options, platform::cloud::InstanceConfig instances);
  RemoteBackend(const RemoteBackend&) = delete;
  RemoteBackend& operator=(const RemoteBackend&) = delete;
  // Finishes the queued operations, then ends every listener.
  ~RemoteBackend() override;

  const platform::cloud::InstanceConfig& instances() const override { return config_; }
  std::shared_ptr<platform::cloud::SessionLink> OpenSession(App& app) override;
  void Submit(platform::cloud::Operation op) override;
  std::optional<platform::cloud::Account> ValidateSession(std::string_view uid,
                                                          std::string_view secret) const override;
  bool checksSessionsRemotely() const override { return true; }
  std::string timeUrl() const override { return endpoint_.baseUrl() + "/.time"; }
  const std::string& gamesServiceKey() const override { return options_.gamesServiceKey; }
  const HttpEndpoint& endpoint() const { return endpoint_; }
  // The cluster's servers, the one that answered at start first.
  const std::vector<ServerAddress>& cluster() const { return options_.cluster; }
  // A single-use room ticket for `token`, asked on the worker; `done` runs there ("" on failure).
  void RequestRoomTicket(std::string token, std::function<void(std::string)> done);

 private:
  using Outcome = platform::cloud::Outcome;
  using Operation = platform::cloud::Operation;

  void WorkerLoop();
  void Execute(Operation& op, Outcome& out);
  void ExecuteDatabase(Operation& op, Outcome& out);
  void ExecuteAuth(Operation& op, Outcome& out);
  // A sign-in call, tried again with back-off while the server cannot be reached (until the backend stops).
  HttpReply SignInCall(const Operation& op, const std::string& target, const std::string& body);
  void CheckSession(Operation& op, Outcome& out);
  void IssueRoomTicket(Operation& op, Outcome& out);
  void ExecuteStorage(Operation& op, Outcome& out);
  void AddListener(Operation& op);
  void RemoveListeners(uint64_t listenerId, uint64_t session);
  HttpReply Call(const std::string& method, const std::string& target, const std::string& body,
                 const Operation& op, const std::string& ifMatch = {},
                 const std::string& contentType = "application/json");
  std::string DatabaseTarget(const Operation& op) const;

  RemoteOptions options_;
  platform::cloud::InstanceConfig config_;
  HttpEndpoint endpoint_;
  std::unique_ptr<httplib::Client> client_;  // the worker's
  mutable std::mutex validateMutex_;
  mutable std::unique_ptr<httplib::Client> validateClient_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Operation> queue_;
  bool stopping_ = false;
  uint64_t nextSession_ = 0;
  // The worker's: open listener streams by listener id, and their sessions.
  std::unordered_map<uint64_t, std::pair<uint64_t, std::unique_ptr<ListenerStream>>> streams_;
  std::thread worker_;
};

}  // namespace platform::net
