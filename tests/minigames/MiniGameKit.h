#pragma once
// A signed-in player of the game with the mini-games' scenes: the list, the colour-sort game and
// the block game, moving between them as the game does (the home scene is the lobby).

#include <string>

#include "minigames/scene/MiniGameListSceneBuilder.h"
#include "minigames/scene/OnceGameSceneBuilder.h"
#include "minigames/scene/ThreeSortSceneBuilder.h"
#include "minigames/tutorial/InMiniGameTutorialPopup.h"
#include "minigames/tutorial/MiniGameTutorialManager.h"
#include "online/player/User.h"
#include "records/online/LocalDataLoader.h"
#include "platform/core/App.h"
#include "shop/wealth/WealthDisplayBuilder.h"
#include "tests/kit/GameKit.h"

namespace testkit {

class MiniGameKit : public GameKit {
 protected:
  static void Move(std::string_view scene) { platform::App::Current().scenes().LoadScene(scene); }

  // `seenIntroductions`: the list's dialog and the games' help popups count as seen on this device.
  platform::App& Player(bool seenIntroductions = true, bool drawn = false) {
    platform::App& app = Boot(drawn);
    SignIn(app);
    platform::App::Scope s(app);
    brisora::WealthDisplayBuilder::BuildUIRoot(app.Find("DontDestroy"));  // the currency display
    if (seenIntroductions) {
      brisora::LocalDataLoader::Instance().SaveLocalData(brisora::MiniGameTutorialManager::HAS_TUTORIAL_KEY, true);
      brisora::LocalDataLoader::Instance().SaveLocalData(
          brisora::InMiniGameTutorialPopup::TutorialKey(brisora::MiniGameType::THREE_SORT), true);
      brisora::LocalDataLoader::Instance().SaveLocalData(
          brisora::InMiniGameTutorialPopup::TutorialKey(brisora::MiniGameType::BLOCK_POP), true);
    }
    auto& scenes = app.scenes();
    scenes.Register("MiniGameList", [](platform::Scene&) { brisora::MiniGameListSceneBuilder::Build(&Move); });
    scenes.Register("ThreeSort", [](platform::Scene&) { brisora::ThreeSortSceneBuilder::Build(&Move); });
    scenes.Register("OnceGame", [](platform::Scene&) { brisora::OnceGameSceneBuilder::Build(&Move); });
    return app;
  }

  // Opens `scene` and waits until it has started.
  ::testing::AssertionResult Open(platform::App& app, const char* scene) {
    {
      platform::App::Scope s(app);
      app.scenes().LoadScene(scene);
    }
    if (!h.RunUntil([&] { return InScene(app, scene); }, 30)) return ::testing::AssertionFailure() << "no " << scene;
    h.Step(2);
    return ::testing::AssertionSuccess();
  }

  static constexpr const char* kYes = "btnYes";

  static brisora::UserData& Data(platform::App& app) {
    platform::App::Scope s(app);
    return brisora::User::Instance()->userData;
  }
};

}  // namespace testkit
