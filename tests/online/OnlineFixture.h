#pragma once
// Scenario helper: an embedded backend (lockstep, seeded from resources/Backend), Apps with the
// persistent online tree, and a stand-in of the title's start-up road driving sign-in and the
// ordered load.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <string_view>

#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendTree.h"
#include "online/auth/LoginManager.h"
#include "online/stores/NickDB.h"
#include "online/stores/ShopDB.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "records/online/OnlineEvents.h"
#include "app/overlay/DataProcessingPanel.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUp.h"
#include "app/popup/PopUpManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/http/HttpClient.h"
#include "tests/kit/RoomKit.h"

namespace brisora::test {

// A warning popup that keeps what it shows and can be confirmed.
class RecordingPopUp : public platform::Behaviour<RecordingPopUp, PopUp> {
 public:
  std::vector<std::string> shown;  // "<title>|<contents>"
  OwnedAction action;
  void ShowPopup(std::string_view title, std::string_view contents) override {
    shown.push_back(std::string(title) + "|" + std::string(contents));
    action = {};
  }
  void ShowPopup(std::string_view title, std::string_view contents, OwnedAction a) override {
    ShowPopup(title, contents);
    action = std::move(a);
  }
  void OnClickedConfirm() override {
    if (action) action();
  }
};

// An overlay panel that keeps the percentages it was given.
class RecordingPanel : public platform::Behaviour<RecordingPanel, DataProcessingPanel> {
 public:
  std::vector<int> percents;
  int done = 0;
  void CallDataProcessing(std::string_view text, int percent) override { percents.push_back(percent); }
  void DoneDataProcessing() override { ++done; }
  void DoneDataProcessing(Action cb) override {
    ++done;
    if (cb) cb();
  }
};

// The title's start-up routine as the title runs it (sign-in state, 30, boot, 100, nickname).
class TitleRoad : public platform::Behaviour<TitleRoad> {
 public:
  platform::Weak<LoginManager> loginMgr;
  bool done = false;
  void Start() override { StartCoroutine(Road()); }

 private:
  platform::Routine Road() {
    if (!loginMgr->TryToLoginState()) co_await platform::WaitUntil([this] { return loginMgr->isLogined; });
    DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::LOAING_PROGRESS, "check", 30);
    BackendManager* backend = BackendManager::Instance();
    if (!backend->initBackend) backend->LoadBackendData();
    co_await platform::WaitUntil([backend] { return backend->initBackend; });
    DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::LOAING_PROGRESS, "join", 100);
    RoomNetworkManager::Instance().SetPlayerUserId(User::Instance()->userData.userId);
    NickDB* nick = backend->databaseMgr->nickDB.get();
    if (!nick->CheckUserNick()) nick->CreateNewNick();
    done = true;
  }
};

class OnlineFixture : public ::testing::Test {
 protected:
  using DateTime = platform::data::DateTime;

  void SetUp() override {
    backendDir = h.NewTempDir();
    StartBackend();
  }
  void TearDown() override {
    while (h.appCount()) h.RemoveApp(h.app(h.appCount() - 1));
    backend.reset();
  }

  void StartBackend() {
    auto b = platform::cloud::EmbeddedBackend::Start({.folder = backendDir, .lockstep = true});
    ASSERT_TRUE(b.ok()) << b.error();
    backend = *b;
  }

  // The user record's hooks in the current App (the game's installs the lobby's chores too).
  virtual void InstallHooks() { testkit::InstallPlayerHooks(); }

  // The games service of a new App: none, unless a test of the games sign-in installs one.
  virtual void InstallGames(platform::App&) {}

  // A new App with the online tree and the title's sign-in objects; `dataDir` empty = fresh.
  platform::App& AddGame(const std::filesystem::path& dataDir = {}, bool startRoad = true) {
    platform::AppConfig config;
    config.dataDir = dataDir;
    platform::App& app = h.AddApp(config);
    platform::cloud::Cloud::Attach(app, backend);
    platform::http::HttpClient::Install(app);
    InstallGames(app);
    platform::App::Scope scope(app);
    platform::GameObject* root = app.CreateGameObject("DontDestroy");
    app.DontDestroyOnLoad(root);
    InstallHooks();
    // Events straight to the analytics service, whose recorder traces them.
    OnlineEvents::Install([](std::string_view name) { platform::analytics::Analytics::Instance().LogEvent(name); },
                          [](std::string_view uid) { platform::analytics::Analytics::Instance().SetUserId(uid); },
                          [](std::string_view uid) { platform::analytics::CrashReporter::Instance().SetUserId(uid); });
    BuildBackendTree(root, false, &ShopDB::AddTo);
    app.BeginBuild();
    platform::GameObject* ui = app.CreateGameObject("UI", root);
    auto* warning = app.CreateGameObject("WorningPopUp", ui)->AddComponent<RecordingPopUp>();
    warning->popupType = PopUpType::WORNING;
    ui->AddComponent<PopUpManager>()->popUps = {warning};
    auto* progress = app.CreateGameObject("LoadingPanel", ui)->AddComponent<RecordingPanel>();
    progress->type = DataProcessingPanelType::LOAING_PROGRESS;
    auto* overlay = ui->AddComponent<DataProcessingPanelManager>();
    overlay->dataLoadingObj = ui;
    overlay->dataProcessingPanels = {progress};
    platform::GameObject* title = app.CreateGameObject("Title");
    auto* login = title->AddComponent<LoginManager>();
    login->btnGoogle = app.CreateGameObject("btnGoogle", title);
    login->btnApple = app.CreateGameObject("btnApple", title);
    login->btnAnony = app.CreateGameObject("btnAnony", title);
    login->txtAnony = app.CreateGameObject("txtAnony", title);
    if (startRoad) title->AddComponent<TitleRoad>()->loginMgr = login;
    app.EndBuild();
    return app;
  }

  static LoginManager* Login(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<LoginManager>();
  }
  static RecordingPopUp* Warning(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<RecordingPopUp>(true);
  }
  static RecordingPanel* Progress(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<RecordingPanel>(true);
  }
  static TitleRoad* Road(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<TitleRoad>();
  }
  static User& Player(platform::App& app) {
    platform::App::Scope s(app);
    return *User::Instance();
  }
  static BackendDatabaseManager& Db(platform::App& app) {
    platform::App::Scope s(app);
    return *BackendManager::Instance()->databaseMgr;
  }

  // A fresh guest through the title to the end of the load.
  platform::App& BootGuest(const std::filesystem::path& dataDir = {}) {
    platform::App& app = AddGame(dataDir);
    h.Step(2);
    if (!Road(app)->done) {
      platform::App::Scope s(app);
      if (!BackendManager::Instance()->authMgr->CheckLoginState()) Login(app)->OnClickedLoginAnony();
    }
    EXPECT_TRUE(RunUntilReal([&] { return Road(app)->done; })) << "the title did not finish";
    if (!Road(app)->done) for (auto& l : app.trace().lines()) std::printf("  %s\n", l.c_str());
    return app;
  }

  // Steps until `done`, also waiting out real time (the time endpoint answers over loopback HTTP).
  bool RunUntilReal(const std::function<bool()>& done, double seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int frame = 0; !done(); ++frame) {
      if (std::chrono::steady_clock::now() > until) return false;
      h.Step();
      if (frame > 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  platform::data::OrderedJson Stored(const std::string& address, const std::string& path) {
    auto v = backend->AdminGet(address, path);
    EXPECT_TRUE(v.ok()) << v.error();
    return v.ok() ? *v : platform::data::OrderedJson();
  }
  std::string UserAddress(int i) {
    const auto& cfg = backend->instances();
    return cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::User, i)].address;
  }
  std::string DefaultAddress() {
    const auto& cfg = backend->instances();
    return cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::Default)].address;
  }
  // Index of the user instance holding users/<uid>, or -1.
  int RecordInstance(const std::string& uid) {
    for (int i = 0; i < 9; ++i)
      if (!Stored(UserAddress(i), "users/" + uid).is_null()) return i;
    return -1;
  }
  // Makes the server time answer `t` at once from now on.
  static void SetServerTime(platform::App& app, DateTime t) {
    platform::App::Scope s(app);
    TimeManager* time = TimeManager::Instance();
    time->deviceClock = [t] { return t; };
    time->nowDateTime = t;
    time->timeGap = 0;
    time->initTime = true;
  }

  platform::Harness h;
  std::filesystem::path backendDir;
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend;
};

}  // namespace brisora::test
