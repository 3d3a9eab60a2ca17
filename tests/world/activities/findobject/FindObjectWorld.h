#pragma once
// Whole game Apps in one world room with the find-the-hidden-object game: one clock for all of
// them (device and server time through the time manager's seams) that runs with the harness, the
// game's settings, the master's re-scheduling (a NONE write, as at its world start-up) and what
// players see of the game (room steps, chat lines, coins, the spot buttons).

#include <memory>
#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "platform/data/DateTime.h"
#include "tests/world/scene/WorldKit.h"
#include "world/activities/findobject/FindObject.h"
#include "world/activities/findobject/FindObjectHidePosition.h"
#include "world/activities/findobject/FindObjectManager.h"
#include "world/activities/findobject/FindObjectNPC.h"
#include "world/chat/ChatTexts.h"

namespace brisora {

class FindObjectWorld : public WorldKit {
 protected:
  using DateTime = platform::data::DateTime;

  std::vector<platform::App*> apps;

  platform::App& Join(bool drawn = false) {
    platform::App& app = Enter(kCode, drawn);
    apps.push_back(&app);
    return app;
  }
  static DateTime At(int hour, int minute, int second) {
    return DateTime::TryMake(2024, 5, 6, hour, minute, second).value();
  }

  // Every App's clock reads `at` now and runs on with the harness; the settings: `interval`
  // minutes, `rValue` coins.
  void SetClock(DateTime at, int interval = 10, const std::string& rValue = "120") {
    *clock_ = {at, h.seconds()};
    for (platform::App* app : apps) {
      platform::App::Scope s(*app);
      TimeManager* time = TimeManager::Instance();
      time->deviceClock = [clock = clock_, &harness = h] {
        return clock->at.AddSeconds(harness.seconds() - clock->from);
      };
      time->nowDateTime = at;
      time->timeGap = 0;
      time->initTime = true;
      Game(*app).findTheHiddenData = FindTheHiddenData{true, "coin", rValue, interval};
    }
  }
  DateTime Now() const { return clock_->at.AddSeconds(h.seconds() - clock_->from); }

  // The master writes NONE as at its world start-up; the game schedules from the clock.
  void Reschedule(platform::App& master) {
    platform::App::Scope s(master);
    Game(master).gameObject()->GetComponent<WorldRoomPropertyManager>()->SetRoomProperty(
        FindObjectManager::find_object_game_step, 0);
  }

  static FindObjectManager& Game(platform::App& app) {
    return *app.Find("FindObjectManager")->GetComponent<FindObjectManager>();
  }
  static int Prop(platform::App& app, const char* key) {
    platform::App::Scope s(app);
    const platform::rooms::Value* v =
        Game(app).gameObject()->GetComponent<WorldRoomPropertyManager>()->GetRoomProperty(key);
    return v ? v->AsInt(-1) : -1;
  }
  bool Scheduled(platform::App& app, int min, int sec) {
    return Prop(app, FindObjectManager::find_object_game_step) == 1 &&
           Prop(app, FindObjectManager::remain_min_idx) == min && Prop(app, FindObjectManager::remain_sec_idx) == sec;
  }
  // The game's lines of `key` in `app`'s chat log (as traced).
  static int Lines(platform::App& app, const char* key, const char* type = "ALLSYSTEM") {
    platform::App::Scope s(app);
    return static_cast<int>(app.trace().Matching(std::string("chat - ") + type + " \"" + ChatTexts::Text(key)).size());
  }
  static int Count(platform::App& app, const std::string& prefix) {
    return static_cast<int>(app.trace().Matching(prefix).size());
  }
  static int Coins(platform::App& app) {
    platform::App::Scope s(app);
    return User::Instance()->userData.coin;
  }
  // The object of the running hunt on `app`, or null.
  static FindObject* Hidden(platform::App& app) {
    FindObjectManager& game = Game(app);
    FindObject* obj = game.GetFindObject(game.findObjIdx);
    return obj && obj->shown() ? obj : nullptr;
  }
  static platform::Vector2 Flat(const platform::GameObject& go) {
    const platform::Vector3 p = go.transform().position();
    return {p.x, p.y};
  }

 private:
  struct Clock {
    DateTime at;
    double from = 0;
  };
  std::shared_ptr<Clock> clock_ = std::make_shared<Clock>();
};

}  // namespace brisora
