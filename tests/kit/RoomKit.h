#pragma once
// Players of the game in one room, without the rest of the game: each App runs on one embedded
// backend (lockstep) and one room server on the harness's clock, holds the services a player in a
// room needs (sound, the backend tree, the room manager, the popups; GameKit adds the rest of the
// game's persistent services; test_kit_room_silent leaves the sound manager and its mixer out), signs in as a new guest and joins a hashtag world room by its code.
// The room's scene is what BuildWorld() builds (a test program of one subsystem builds only its own
// parts). Input goes through taps and typed text; helpers read what a player sees.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/core/Math.h"
#include "platform/rooms/RoomServer.h"

namespace platform {
class GameObject;
}

namespace testkit {

// The user record's hooks as the game installs them in the current App, without the lobby's:
// its stores and friend list (OnlineLayers) and the avatar stores on the record.
void InstallPlayerHooks();

class RoomKit : public ::testing::Test {
 public:
  // The room of code 7 of the hashtag world ("BRISORA_WORLD_IDX:7:english:19").
  static constexpr int kCode = 7;
  // The scene a signed-in player waits in, and the one a player who leaves the room returns to.
  static constexpr const char* kHomeScene = "Lobby";
  static constexpr const char* kRoomScene = "World";
  static constexpr const char* kSignInButton = "btnSignIn";  // on the home scene
  static constexpr const char* kLoadingScene = "SwitchScene";  // between the two (empty here)

 protected:
  RoomKit();
  ~RoomKit() override;

  platform::Harness h;
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend;
  std::shared_ptr<platform::rooms::RoomServer> server;

  // An App with the persistent services, in the home scene, not signed in; `drawn` gives it a
  // 540 x 960 renderer for screenshots.
  // `dataDir` set = a restart of an earlier App on its data folder.
  platform::App& Boot(bool drawn = false, std::filesystem::path dataDir = {});
  // Signs `app` in (as a new guest, or as the player a restarted App remembers) and waits until
  // its user record and nickname are loaded.
  void SignIn(platform::App& app);
  // Joins the world room of `code` and waits until the room's scene is up and Ready(app).
  void JoinRoom(platform::App& app, int code = kCode);
  // Boot, SignIn and JoinRoom: a new player in the room.
  platform::App& Enter(int code = kCode, bool drawn = false);

  // Builds the services under the persistent root `root`, before the App signs in.
  virtual void BuildServices(platform::GameObject* root);
  // Builds the room's scene in the current App.
  virtual void BuildWorld() {}
  // True once the room's scene has what the tests read (the builder's parts started).
  virtual bool Ready(platform::App& app) { return InScene(app, kRoomScene); }

  // Taps the named object, waiting up to `maxFrames` for it.
  ::testing::AssertionResult Tap(platform::App& app, const char* name, int maxFrames = 0);
  // Taps a screen point (reference pixels, origin bottom-left).
  void TapAt(platform::App& app, platform::Vector2 screen);
  // Taps the named input field and types `text` into it, as a player's keyboard does.
  ::testing::AssertionResult TypeInto(platform::App& app, const char* field, const std::string& text);
  // The same after erasing what the field holds with the keyboard's backspace.
  ::testing::AssertionResult Retype(platform::App& app, const char* field, const std::string& text);

  static std::string Dump(platform::App& app);
  static bool InScene(platform::App& app, const char* name);
  // The text of the label on the object `name`.
  static std::string Text(platform::App& app, const char* name);
  // The screen point (reference pixels) of a world point on `app`'s main camera.
  static platform::Vector2 ScreenOf(platform::App& app, platform::Vector2 world);
  static float DistanceSq(platform::Vector2 a, platform::Vector2 b) {
    const platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
  }

 private:
  void BuildRoot();
  static void BuildHome();
};

}  // namespace testkit
