#pragma once
// Signed-in players in the real lobby scene (its scene moves recorded, not taken), with helpers to
// reach the player's state and to wait until the lobby has faded in.

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "tests/kit/GameKit.h"

namespace brisora {
class BackendDatabaseManager;
class CharacterSlots;
class LobbyManager;
class User;
}  // namespace brisora

namespace testkit {

class LobbyKit : public GameKit {
 public:
  static constexpr const char* kLobby = "LobbyUnderTest";

 protected:
  // A signed-in player outside the first-run tutorial (or inside it), not yet in the lobby.
  platform::App& Player(bool inTutorial = false);
  // Loads the lobby and waits until its fade has ended.
  void OpenLobby(platform::App& app);
  // The lobby has faded in (the entry chain, if any, has started).
  static bool FadedIn(platform::App& app);
  static bool Shown(platform::App& app, const char* name);
  // Waits until the popup `panel` is shown with its window `window` scaled fully open (taps on a
  // window that still grows can miss, as a player's can).
  bool Opened(platform::App& app, const char* panel, const char* window);
  // Waits until the object `name` is shown at its full scale.
  bool Grown(platform::App& app, const char* name);
  // The label at `path` under the active object `holder`.
  static std::string TextIn(platform::App& app, const char* holder, const char* path);
  // The contents of the warning popup, or "" when none shows.
  static std::string Warning(platform::App& app);
  static std::string Tr(platform::App& app, const char* key);

  // Marks the daily reward (with `daily`) and both package offers as seen in this run.
  static void SkipEntryPopups(platform::App& app, bool daily = true);
  static brisora::BackendDatabaseManager& Db(platform::App& app);
  static brisora::User& UserOf(platform::App& app);
  static brisora::CharacterSlots& SlotsOf(platform::App& app);
  static int SlotCount(platform::App& app);

  std::vector<std::string> moves;
};

}  // namespace testkit
