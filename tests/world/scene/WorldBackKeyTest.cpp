/*
 * Presses the back key in the world, in the lobby and while typing, and reads from the app's trace
 * which question a press raised. PressBack clears the trace first, so what Asked returns belongs
 * to the latest press alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldKit.h"
#include "app/base/LanguageManager.h"
#include "platform/input/Input.h"

namespace brisora {
namespace {

// One back-key press has one owner: the world's leave question while the world is up, the quit
// question elsewhere, the keyboard while it shows.
class WorldBackKey : public WorldKit {
 protected:
  void PressBack(platform::App& app) {
    app.trace().Clear();
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
    h.Step(3);
  }
  // The titles of the questions asked since the last press.
  static std::vector<std::string> Asked(platform::App& app) { return app.trace().Matching("popup YES_OR_NO"); }
  // Builds the whole expected trace line from the translated keys, so the comparison holds in
  // whatever language the app runs.
  static std::string Question(platform::App& app, const char* titleKey, const char* contentsKey) {
    platform::App::Scope s(app);
    return "popup YES_OR_NO \"" + LanguageManager::TranslateLanguage(titleKey) + "\" \"" +
           LanguageManager::TranslateLanguage(contentsKey) + "\"";
  }
};

TEST_F(WorldBackKey, OnePressAsksOneQuestionInTheWorldAndTheNextInTheLobbyAsksToQuit) {
  platform::App& app = Enter();
  const std::string leave = Question(app, "word_go_back", "popup_quit_customizing_title");
  const std::string quit = Question(app, "popup_quitgame_title", "popup_quitgame_contents");

  PressBack(app);
  // Comparing the full list also rules out a second question, such as the quit one, raised by the
  // same press.
  EXPECT_EQ(Asked(app), std::vector<std::string>{leave});
  ASSERT_TRUE(Tap(app, "btnNo", 30));
  h.Step(2);
  ASSERT_TRUE(InScene(app, "World"));

  ASSERT_TRUE(Tap(app, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 1200)) << Dump(app);
  h.Step(2);
  PressBack(app);
  EXPECT_EQ(Asked(app), std::vector<std::string>{quit});
  // This press clears the trace too, so an empty list means nothing new was asked; the popup
  // lookup then shows that the old question is gone.
  PressBack(app);
  EXPECT_TRUE(Asked(app).empty());
  EXPECT_FALSE(app.Find("YesOrNoPopup")) << "the second press closes the quit question";
}

TEST_F(WorldBackKey, APressWhileTypingOnlyPutsTheKeyboardAway) {
  platform::App& app = Enter();
  ASSERT_TRUE(Tap(app, "chatStartBtnTr"));
  ASSERT_TRUE(platform::input::Input::Of(app).textInputActive());
  PressBack(app);
  EXPECT_FALSE(platform::input::Input::Of(app).textInputActive());
  EXPECT_TRUE(Asked(app).empty());
  PressBack(app);
  EXPECT_EQ(Asked(app).size(), 1u) << "the next press asks to leave";
}

}  // namespace
}  // namespace brisora
