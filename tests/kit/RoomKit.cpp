/*
 * Boots Apps that share one embedded backend and one room server, then takes each from the home
 * scene's button to the room scene by stepping the shared harness until a condition holds. Boot
 * attaches the App's services, builds the persistent root and loads the home scene. SignIn needs
 * that scene's button, and JoinRoom needs the player id that SignIn hands to the room manager.
 * Several Apps live in one process, so the game's singletons are read inside an App::Scope.
 */
#include "tests/kit/RoomKit.h"

#ifndef BRISORA_KIT_HTTP
// Needs a real value, not just an undefined name: Boot also uses it in the plain expression
// `BRISORA_KIT_HTTP != 0`.
#define BRISORA_KIT_HTTP 0
#endif

#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpCanvas.h"
#if BRISORA_KIT_SOUND
#include "app/sound/SoundManager.h"
#endif
#include "app/widgets/UiKit.h"
#include "avatar/items/AvatarStores.h"
#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendTree.h"
#include "online/player/PlayerHooks.h"
#include "online/player/ServerTimeSource.h"
#include "online/rooms/OnlineLayers.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/stores/NickDB.h"
#if BRISORA_KIT_SHOP
#include "online/stores/ShopDB.h"
#endif
#include "platform/cloud/Cloud.h"
#include "platform/cloud/StoreExtensions.h"
#if BRISORA_KIT_HTTP
#include "platform/cloud/WebServer.h"
#endif
#include "platform/core/GameObject.h"
#include "platform/device/SimDevice.h"
#include "platform/http/Http.h"
#if BRISORA_KIT_HTTP
#include "platform/http/HttpClient.h"
#endif
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/rooms/RoomClient.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"

namespace testkit {

using brisora::BackendManager;
using brisora::DataProcessingPanelManager;
using brisora::DataProcessingPanelType;
using platform::App;

namespace {

// Upper limit of frames for each sign-in, nickname and room wait; reaching it fails the check and
// prints the App's trace.
constexpr int kWaitFrames = 1200;

BackendManager* Backend() { return BackendManager::Instance(); }

// Null when any link of the chain is missing, which SignIn takes as "no nickname to create or wait
// for".
brisora::NickDB* Nick() {
  BackendManager* b = Backend();
  brisora::BackendDatabaseManager* db = b ? b->databaseMgr.get() : nullptr;
  return db ? db->nickDB.get() : nullptr;
}

}  // namespace

void InstallPlayerHooks() {
  // Both layers add to this one set before it is installed, because Install takes it by move.
  brisora::PlayerHooks hooks;
  brisora::OnlineLayers::Connect(hooks);
  brisora::AvatarStores::AddPlayerHooks(hooks);
  brisora::PlayerHooks::Install(std::move(hooks));
}

// The clock reads `h` through `this` at each call, so game time stands still between steps. `h` is
// declared before `server` and is therefore already constructed here.
RoomKit::RoomKit() : server(platform::rooms::RoomServer::Create({.clock = [this] { return h.seconds(); }})) {}

RoomKit::~RoomKit() = default;

// The persistent root, as the game's is made, with the avatar stores on the user record.
void RoomKit::BuildRoot() {
  InstallPlayerHooks();
  platform::GameObject* root = platform::GameObject::Create("DontDestroy");
  // The root has to outlive the scene changes from home through the loading scene to the room and
  // back.
  App::Current().DontDestroyOnLoad(root);
  // Virtual, so a derived kit can supply a larger set. This works because Boot calls it, not the
  // constructor, where the override would not be reached.
  BuildServices(root);
}

// The part of the game's persistent services (PersistentServices) a room's players use, built by
// the same functions.
void RoomKit::BuildServices(platform::GameObject* root) {
#if BRISORA_KIT_SOUND
  auto* sound = platform::GameObject::Create("SoundManager", root)->AddComponent<brisora::SoundManager>();
  sound->soundResources = brisora::SoundManager::ResourcesFromSoundList();
#endif
#if BRISORA_KIT_SHOP
  brisora::BuildBackendTree(root, false, &brisora::ShopDB::AddTo);
#else
  brisora::BuildBackendTree(root);
#endif
  brisora::RoomNetworkManager::Create(root);
  brisora::BuildPopUpCanvas(root);
}

#if !BRISORA_KIT_HTTP
namespace {

// The time the backend's web server would answer, read from its clock in process.
class BackendClockTime : public brisora::ServerTimeSource {
 public:
  explicit BackendClockTime(std::shared_ptr<platform::cloud::EmbeddedBackend> backend) : backend_(std::move(backend)) {}
  std::optional<DateTime> Now() override { return backend_->clock().Now(); }

 private:
  // Shared ownership keeps the clock valid for as long as this time source exists.
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend_;
};

// Every request ends with a connection error in a later frame, as an unreachable server's would:
// the players find no picture on disk or in storage (the kit's fresh folders hold none).
class UnreachableHttp : public platform::http::Http {
 public:
  explicit UnreachableHttp(App& app) : app_(app) {}
  platform::http::RequestHandle Get(std::string_view, Callback done, platform::http::Options) override {
    auto request = std::make_shared<platform::http::Request>(std::move(done));
    // Posting keeps the callback from running inside Get, before the caller holds its handle. The
    // lambda's copy of the pointer keeps the request alive even if the caller drops that handle.
    app_.Post([request] { request->Finish({.error = "no HTTP client in this kit"}); });
    return request;
  }
  platform::http::RequestHandle GetPicture(std::string_view url, Callback done, platform::http::Options o) override {
    // Pictures fail the same way as any other request; the address is never looked at.
    return Get(url, std::move(done), std::move(o));
  }

 private:
  App& app_;
};

}  // namespace
#endif

App& RoomKit::Boot(bool drawn, std::filesystem::path dataDir) {
  // Only the first Boot starts a backend. Later Apps attach to the same one, so a second player or
  // a restarted App finds the accounts and data already there.
  if (!backend) {
    // A fresh folder on SQLite: no shared store, nothing to salvage. The web server answers the
    // players' HTTP client (the time, storage addresses), so only the kit with the client has one.
    platform::cloud::StoreExtensions extensions;
#if BRISORA_KIT_HTTP
    platform::cloud::WebServer::AddTo(extensions);
#endif
    auto started = platform::cloud::EmbeddedBackend::StartWith(
        {.folder = h.NewTempDir(), .webServer = BRISORA_KIT_HTTP != 0, .lockstep = true}, std::move(extensions));
    EXPECT_TRUE(started.ok());
    backend = started.value();
  }
  platform::AppConfig cfg;
  cfg.language = "en_US";
  cfg.dataDir = std::move(dataDir);
  App& app = h.AddApp(cfg);
  // Stays open to the end of Boot: BuildRoot asks for App::Current(), and the services it builds
  // belong to this App.
  App::Scope s(app);
  platform::cloud::Cloud::Attach(app, backend);
#if BRISORA_KIT_HTTP
  platform::http::HttpClient::Install(app);
#else
  brisora::ServerTimeSource::Install(app, std::make_unique<BackendClockTime>(backend));
  platform::http::Http::Install(app, std::make_unique<UnreachableHttp>(app));
#endif
  platform::rooms::RoomClient::Attach(app, server);
  // A large device, whose default quality is not the world's.
  platform::device::SimDevice::Of(app).SetSystemMemoryMB(4096);
  if (drawn) {
    EXPECT_TRUE(platform::render::Renderer::Create(app, {.width = 540, .height = 960}).ok());
  }
  BuildRoot();
  app.scenes().Register(kHomeScene, [](platform::Scene&) { BuildHome(); });
  app.scenes().Register(kLoadingScene, [](platform::Scene&) {});
  // Calls the derived kit's BuildWorld when the scene loads, not now; the captured kit must still
  // exist then.
  app.scenes().Register(kRoomScene, [this](platform::Scene&) { BuildWorld(); });
  app.scenes().LoadScene(kHomeScene);
  h.Step(2);
  return app;
}

// The home scene's one button signs in, as the title's do: a player's first touch is a tap.
void RoomKit::BuildHome() {
  using K = brisora::UiKit;
  platform::GameObject* canvas = K::Canvas("HomeCanvas", nullptr, 0);
  K::Button(kSignInButton, canvas, {{700, 150}, {0, -250}}, brisora::UiPalette::kButton)->onClick.Add([] {
    BackendManager* backend = Backend();
    // Ignores a tap that comes before the backend tree is built or after the player's data has
    // loaded.
    if (!backend || !backend->authMgr || backend->initBackend) return;
    brisora::BackendAuthManager& auth = *backend->authMgr;
    // An App restarted on its old data folder can still hold a login and resumes it; one on a
    // fresh folder becomes a new guest.
    if (auth.CheckLoginState()) auth.LoginedLogin();
    else auth.LoginedAnonymous();
    backend->LoadBackendData();
  });
}

// Returns void because the ASSERT_ macros require it; a failed one leaves this function only, not
// its caller.
void RoomKit::SignIn(App& app) {
  ASSERT_TRUE(Tap(app, kSignInButton, 200)) << Dump(app);
  // Wraps a check so that it runs in this App's scope on every frame, since the singletons it
  // reads belong to the current App.
  auto inApp = [&app](auto check) {
    return [&app, check] {
      App::Scope s(app);
      return check();
    };
  };
  ASSERT_TRUE(h.RunUntil(inApp([] { return Backend()->initBackend; }), kWaitFrames)) << Dump(app);
  App::Scope s(app);
  // Must follow the wait above, which is what makes the user id available, and come before
  // JoinRoom.
  brisora::RoomNetworkManager::Instance().SetPlayerUserId(brisora::User::Instance()->userData.userId);
  // A new guest has no nickname yet and gets one; a returning player keeps the one already stored.
  if (brisora::NickDB* nick = Nick(); nick && !nick->CheckUserNick()) nick->CreateNewNick();
  ASSERT_TRUE(h.RunUntil(inApp([] { return !Nick() || Nick()->CheckLoadedData(); }), kWaitFrames)) << Dump(app);
  // The loading overlay goes, as the title ends it.
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::LOAING_PROGRESS);
  DataProcessingPanelManager::ActiveProcessPanel(false);
}

void RoomKit::JoinRoom(App& app, int code) {
  {
    App::Scope s(app);
    brisora::WorldData world;
    world.Hashtag = brisora::RoomNetworkManager::WORLD_IDX;
    world.Country = "english";
    // Hashtag and country are fixed, so the code alone picks the room: two players who both pass 7
    // send "7" and meet.
    brisora::RoomNetworkManager::Instance().JoinCodeHashtagRoom(world, std::to_string(code));
  }
  // The scene is tested apart from Ready because an override may look only at its own parts, such
  // as whether the own avatar exists.
  EXPECT_TRUE(h.RunUntil([&] { return InScene(app, kRoomScene) && Ready(app); }, kWaitFrames)) << Dump(app);
  h.Step(2);  // the room's scene has started, the top controls sit below the banner
}

App& RoomKit::Enter(int code, bool drawn) {
  App& app = Boot(drawn);
  SignIn(app);
  JoinRoom(app, code);
  return app;
}

::testing::AssertionResult RoomKit::Tap(App& app, const char* name, int maxFrames) {
  return Finger(h, app).Tap(name, maxFrames);
}

void RoomKit::TapAt(App& app, platform::Vector2 screen) { Finger(h, app).Tap(screen); }

::testing::AssertionResult RoomKit::TypeInto(App& app, const char* field, const std::string& text) {
  // The tap gives the field the focus, and the injected text goes wherever the focus is, so a
  // failed tap must stop here.
  if (auto tapped = Tap(app, field); !tapped) return tapped;
  platform::input::Input::Of(app).InjectText(text);
  h.Step(2);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult RoomKit::Retype(App& app, const char* field, const std::string& text) {
  if (auto tapped = Tap(app, field); !tapped) return tapped;
  auto* input = app.Find(field)->GetComponent<platform::ui::InputField>();
  if (!input) return ::testing::AssertionFailure() << field << " is no input field";
  // The starting size caps the key presses, so a field that refuses to erase cannot loop forever:
  // "abc" allows three. The second test stops early when fewer presses empty it, as with
  // characters of several bytes.
  for (size_t n = input->text().size(); n > 0 && !input->text().empty(); --n) {
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Backspace);
    h.Step(2);
  }
  // Text left over would end up mixed with the new text, so it is reported instead of typed over.
  if (!input->text().empty()) return ::testing::AssertionFailure() << field << " kept \"" << input->text() << "\"";
  platform::input::Input::Of(app).InjectText(text);
  h.Step(2);
  return ::testing::AssertionSuccess();
}

std::string RoomKit::Dump(App& app) {
  std::string out;
  for (const auto& l : app.trace().lines()) out += l + "\n";
  return out;
}

bool RoomKit::InScene(App& app, const char* name) {
  // There may be no active scene before the first load; that counts as not being in the named one.
  return app.scenes().GetActiveScene() && app.scenes().GetActiveScene()->name() == name;
}

std::string RoomKit::Text(App& app, const char* name) {
  platform::GameObject* go = app.Find(name);
  auto* label = go ? go->GetComponent<platform::ui::Label>() : nullptr;
  // A visible placeholder keeps a missing object or label distinct from an empty text, and names
  // it in a failed comparison.
  return label ? label->text() : "<no label " + std::string(name) + ">";
}

platform::Vector2 RoomKit::ScreenOf(App& app, platform::Vector2 world) {
  App::Scope s(app);
  // World points lie on the z = 0 plane here, and the depth of the result is dropped. The scope
  // makes main() this App's camera.
  const platform::Vector3 p = platform::render::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
  return {p.x, p.y};
}

}  // namespace testkit
