#pragma once
// Connects the lower layers to the higher ones for the current App: the online services report through
// the app's analytics and sound, the user record runs the avatar and lobby chores and writes through
// its stores, quest progress raised anywhere reaches the quest counter, requests go out through the
// HTTP client, the games sign-in through the simulated games service. Called once per App when its
// persistent root is built (and by tests that build part of an App by hand).

namespace platform {
class App;
class GameObject;
}

namespace brisora {

class GameSeams {
 public:
  static void Install();
  // The HTTP client behind the App's Http, unless one (a test's) was installed before.
  static void InstallHttp(platform::App& app);
  // The simulated games service behind the title's and the settings panel's games sign-in, unless
  // the App has one.
  static void InstallGames(platform::App& app);
  // Only the user record's hooks (its avatar and lobby chores, its stores), the friend list's room
  // move and the quest counter (for tests that build the online services without the app's analytics
  // and sound).
  static void InstallPlayerChores();
  // The shop's services under the persistent root: the currency display behind UIManager's
  // WealthDisplay and the purchase wrapper.
  static void InstallShop(platform::GameObject* root);
  // What leaving a world reports: the analytics scene change and end event, the leave ad.
  static void InstallWorldReports();
};

}  // namespace brisora
