#pragma once
// Two or three players in the world room (WorldKit) and what the hearts, blocks and player menus
// show them: coins, daily hearts, ban counts, published properties, shown buttons, texts.

#include <string>

#include "app/base/LanguageManager.h"
#include "online/player/User.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Player.h"
#include "tests/common/Finger.h"
#include "tests/world/scene/WorldKit.h"
#include "world/chat/ChatLineNormal.h"
#include "world/chat/ChatManager.h"
#include "world/rooms/WorldInfoUserPanel.h"
#include "world/scene/ProfileMenuPanel.h"

namespace brisora {

class SocialKit : public WorldKit {
 protected:
  static User& UserOf(platform::App& app) {
    platform::App::Scope s(app);
    return *User::Instance();
  }
  static int Coins(platform::App& app) { return UserOf(app).userData.coin; }
  static int DailyHearts(platform::App& app) { return UserOf(app).userData.dailyHeart; }
  static int BenCount(platform::App& app) { return UserOf(app).benData.benCount; }
  // `owner`'s published player property `key` as `viewer` sees it, -1 when absent.
  static int Property(platform::App& viewer, platform::App& owner, const char* key) {
    world::Character* c = AvatarOf(viewer, Uid(owner));
    platform::rooms::Player* p = c ? c->player() : nullptr;
    const auto* v = p ? p->customProperties().Find(key) : nullptr;
    return v ? v->AsInt() : -1;
  }
  static bool Shown(platform::App& app, const char* name) {
    platform::GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }
  static std::string Tr(platform::App& app, const char* key) {
    platform::App::Scope s(app);
    return LanguageManager::TranslateLanguage(key);
  }
  static std::string Fill(std::string text, const std::string& a0, const std::string& a1 = {}) {
    for (auto [mark, v] : {std::pair{"{0}", a0}, {"{1}", a1}})
      if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, std::string_view(mark).size(), v);
    return text;
  }
  static std::string AvatarName(platform::App& app) { return Own(app)->worldCharInfo().charData.name; }

  bool EachSees(std::initializer_list<platform::App*> apps, size_t avatars) {
    return h.RunUntil([&] {
      for (platform::App* a : apps)
        if (Avatars(*a) != avatars) return false;
      return true;
    }, 600);
  }
  // Walks `app`'s avatar to the world point under `screen` and waits until it stands there on
  // every App given.
  void WalkTo(platform::App& app, platform::Vector2 screen, std::initializer_list<platform::App*> seen) {
    const size_t before = app.trace().Matching("walk " + Uid(app)).size();
    testkit::Finger(h, app).Tap(screen);
    ASSERT_TRUE(h.RunUntil([&] { return app.trace().Matching("walk " + Uid(app)).size() > before; }, 900));
    ASSERT_TRUE(h.RunUntil([&] {
      for (platform::App* other : seen)
        if (DistanceSq(At(AvatarOf(*other, Uid(app))), At(Own(app))) > 0.0025f) return false;
      return true;
    }, 600));
    h.StepSeconds(0.5);
  }
  // Opens the avatar menu on `target`'s avatar as `app` sees it.
  ::testing::AssertionResult OpenMenu(platform::App& app, platform::App& target) {
    const world::Character* c = AvatarOf(app, Uid(target));
    if (!c) return ::testing::AssertionFailure() << "no avatar";
    testkit::Finger(h, app).Tap(ScreenOf(app, At(c) + platform::Vector2{0, 2}));
    h.StepSeconds(ProfileMenuPanel::kOpenSeconds + 0.05);  // popped in
    ProfileMenuPanel* menu = app.FindObjectOfType<ProfileMenuPanel>(true);
    if (!menu || !menu->gameObject()->activeInHierarchy() || menu->userId() != Uid(target))
      return ::testing::AssertionFailure() << "the avatar menu did not open on the target: "
                                           << (menu ? menu->userId() : "-") << " at " << ScreenOf(app, At(c)).x << ","
                                           << ScreenOf(app, At(c)).y;
    return ::testing::AssertionSuccess();
  }
  // Opens `target`'s info card on `app` through the avatar menu.
  ::testing::AssertionResult OpenCard(platform::App& app, platform::App& target) {
    if (auto r = OpenMenu(app, target); !r) return r;
    if (auto r = Tap(app, "btnProfile"); !r) return r;
    h.StepSeconds(0.4);
    return Shown(app, "characterInfoPanel") ? ::testing::AssertionSuccess()
                                            : ::testing::AssertionFailure() << "no info card";
  }
  // Opens `target`'s info card on `app` from the room's player list.
  ::testing::AssertionResult OpenCardFromList(platform::App& app, platform::App& target) {
    if (auto r = Tap(app, "worldInfoPanel"); !r) return r;
    h.StepSeconds(0.4);
    platform::GameObject* slot = nullptr;
    for (WorldInfoUserPanel* p : app.FindObjectsOfType<WorldInfoUserPanel>())
      if (p->character && p->character->userId() == Uid(target)) slot = p->gameObject();
    if (!slot) return ::testing::AssertionFailure() << "no slot of the target";
    if (auto r = testkit::Finger(h, app).Tap(slot); !r) return r;
    h.StepSeconds(0.4);
    return Shown(app, "characterInfoPanel") ? ::testing::AssertionSuccess()
                                            : ::testing::AssertionFailure() << "no info card";
  }
  // The nick button of the newest chat line from `sender` on `app`.
  static platform::GameObject* NickOf(platform::App& app, const std::string& sender) {
    platform::GameObject* found = nullptr;
    for (ChatLineNormal* line : app.FindObjectsOfType<ChatLineNormal>())
      if (line->visible() && line->senderId == sender && line->chatNickBtn) found = line->chatNickBtn->gameObject();
    return found;
  }
  void Say(platform::App& app, const std::string& text) {
    {
      platform::App::Scope s(app);
      ChatManager::Instance()->SendChat(text);
    }
    h.Step(10);
  }
};

}  // namespace brisora
