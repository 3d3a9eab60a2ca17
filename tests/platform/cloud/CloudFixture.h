#pragma once
// Test helper: an embedded backend in a temporary folder, Apps attached to it, and waiting for
// tasks by stepping the Apps.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/cloud/Auth.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/Database.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/device/GamesTokenSignature.h"

namespace platform::cloud::test {

class CloudFixture : public ::testing::Test {
 protected:
  void SetUp() override { folder = h.NewTempDir(); }
  void TearDown() override {
    while (h.appCount()) h.RemoveApp(h.app(h.appCount() - 1));
    backend.reset();
  }

  EmbeddedBackend& Start(BackendOptions options = {}) {
    options.folder = folder;
    options.seed = seed;
    options.webServer = webServer;
    options.lockstep = true;
    auto b = EmbeddedBackend::Start(std::move(options));
    EXPECT_TRUE(b.ok()) << b.error();
    backend = *b;
    return *backend;
  }
  // Starts the backend again on the same folder (a restart).
  EmbeddedBackend& Restart() {
    backend.reset();
    return Start();
  }

  App& AddApp(const std::filesystem::path& dataDir = {}) {
    AppConfig config;
    config.dataDir = dataDir;
    App& app = h.AddApp(config);
    Cloud::Attach(app, backend);
    return app;
  }
  // A new App signed in as a guest.
  App& AddPlayer() {
    App& app = AddApp();
    App::Scope scope(app);
    Await(Auth::GetInstance().SignInAnonymouslyAsync());
    return app;
  }
  // A guest signed in on `dataDir` whose record holds `rows` rows "r<i>" of 100 characters; its
  // uid, empty when the record was not written. The App is removed again.
  std::string GuestWithRecord(const std::filesystem::path& dataDir, int rows) {
    App& app = AddApp(dataDir);
    std::string uid;
    {
      App::Scope s(app);
      uid = Await(Auth::GetInstance().SignInAnonymouslyAsync()).Result().userId;
      OrderedJson record = OrderedJson::object();
      for (int i = 0; i < rows; ++i) record["r" + std::to_string(i)] = std::string(100, 'x');
      if (!Await(Ref(app, InstanceRole::User, "users/" + uid).SetValueAsync(record)).IsCompletedSuccessfully())
        uid.clear();
    }
    h.RemoveApp(app);
    return uid;
  }
  // A games-service id token (the credential form) signed as the games service signs it.
  std::string GamesToken(const std::string& account, const std::string& nonce) const {
    return "gs:" + account + ":" + device::GamesTokenSignature::SignNonce(backend->gamesServiceKey(), account, nonce);
  }
  std::string Uid(App& app) {
    App::Scope scope(app);
    return Auth::GetInstance().CurrentUser()->userId;
  }

  template <class T>
  Task<T> Await(const Task<T>& task, int frames = 60) {
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, frames)) << "task did not complete";
    return task;
  }

  // A reference on `app` to `path` of the instance of `role`.
  DatabaseReference Ref(App& app, InstanceRole role, std::string_view path, int index = 0) {
    App::Scope scope(app);
    auto db = Database::GetInstance(role, index);
    EXPECT_TRUE(db.has_value());
    return path.empty() ? db->RootReference() : db->GetReference(path);
  }
  std::string Address(InstanceRole role, int index = 0) {
    return backend->instances().instances()[backend->instances().IndexOf(role, index)].address;
  }
  OrderedJson Stored(InstanceRole role, std::string_view path) {
    auto v = backend->AdminGet(Address(role), path);
    EXPECT_TRUE(v.ok()) << v.error();
    return v.ok() ? *v : OrderedJson();
  }

  Harness h;
  std::filesystem::path folder;
  std::shared_ptr<EmbeddedBackend> backend;
  bool seed = false;
  bool webServer = false;
};

}  // namespace platform::cloud::test
