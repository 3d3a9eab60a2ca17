#pragma once
// The tower lobby with its sky on a 540 x 960 renderer, showing three furnished floors, with the
// weather answered by the test: `Answer(weather, sky)` is what the next request replies (after
// `answerFrames` frames), and the real time (SkyClock) moves only when the test moves it.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "tests/common/TempDir.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"
#include "tower/building/sky/S_WeatherController.h"
#include "tower/building/sky/SkyClock.h"
#include "tower/building/sky/TowerSkyBuilder.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/location/M_LocationManager.h"

namespace skytest {

using namespace brisora;

class SkyFixture : public ::testing::Test {
 protected:
  SkyFixture()
      : app(h.AddApp()), scope(app), renderer(platform::render::Renderer::Create(app, {.width = 540, .height = 960})) {
    platform::GameObject* canvas = TowerLobbySceneBuilder::Build([](std::string_view) {});
    (void)canvas;
    lobby = app.FindObjectOfType<TowerLobby>();
    weather = TowerSkyBuilder::Build(platform::GameObject::Find(TowerLobbySceneBuilder::kPanels), lobby);
    location = app.FindObjectOfType<M_LocationManager>();
    location->weatherType = startWeather;
    weather->reachable = [this] { return online; };
    weather->updateWeather = [this](std::function<void()> done) {
      ++asks;
      if (!online) return;  // a failed request never calls back
      pending.push_back(std::move(done));
    };
    EXPECT_TRUE(h.RunUntil([&] { return M_DataManager::Instance() && M_DataManager::Instance()->isLoaded; }, 600));
    demo = TowerLobby::DemoTower(lobby->catalog(), 3);
    lobby->Show(&demo);
    EXPECT_TRUE(h.RunUntil([&] { return Laid(); }, 600));
    h.Step(2);
    ReplyAll();  // the first ask: the weather already shown
    h.Step(2);
  }

  bool Laid() {
    for (const auto& [n, floor] : lobby->tower().floors())
      for (const auto& [side, room] : floor->rooms())
        if (room->isLaying()) return false;
    return !lobby->towerCamera().isMoving() && !lobby->batch().boxes().empty();
  }
  // The replies to what was asked: the weather service now reports `w` at sky `s`.
  void Answer(WeatherType w, SkyType s) {
    nextWeather = w, nextSky = s;
    ReplyAll();
  }
  void ReplyAll() {
    std::vector<std::function<void()>> now;
    now.swap(pending);
    for (auto& done : now) {
      location->weatherType = nextWeather;
      location->skyType = nextSky;
      done();
    }
  }
  // Real time passes by a check's period: the controller asks again.
  void NextCheck() {
    SkyClock::Of(app).Advance(S_WeatherController::kCheckSeconds);
    h.Step();
  }
  // Checks, answers `w` at `s`, and lets `seconds` of frames pass.
  void Become(WeatherType w, SkyType s, float seconds = 0.1f) {
    NextCheck();
    Answer(w, s);
    h.StepSeconds(seconds);
  }
  // The app comes back from the background, and the weather is then `w` at `s` (a 1 s fade).
  void Resume(WeatherType w, SkyType s) {
    auto& input = platform::input::Input::Of(app);
    input.InjectPause(true);
    h.Step(2);
    input.InjectPause(false);
    h.Step(2);
    Answer(w, s);
    h.StepSeconds(1.1f);
  }
  platform::Color Sky1() const { return weather->skyBoxMaterial->GetColor("_Color1"); }
  platform::Color Front() const { return weather->roomMaterial->GetColor("_Color1_F"); }

  platform::Harness h;
  platform::App& app;
  platform::App::Scope scope;
  platform::render::Renderer& renderer;
  testkit::TempDir dir;
  TowerLobby* lobby = nullptr;
  S_WeatherController* weather = nullptr;
  M_LocationManager* location = nullptr;
  TowerData demo;
  bool online = true;
  int asks = 0;
  WeatherType startWeather = WeatherType::Clear;
  WeatherType nextWeather = WeatherType::Clear;
  SkyType nextSky = SkyType::Day;
  std::vector<std::function<void()>> pending;
};

// Every post of the shadow colour while it lives.
class ShadowPosts {
 public:
  ShadowPosts() { EventManager::Instance()->AddListener(EVENT_TYPE::CHANGE_SHADOW_COLOR, OnEvent::Of(this)); }
  ~ShadowPosts() { EventManager::Instance()->RemoveListener(EVENT_TYPE::CHANGE_SHADOW_COLOR, OnEvent::Of(this)); }
  ShadowPosts(const ShadowPosts&) = delete;
  ShadowPosts& operator=(const ShadowPosts&) = delete;
  void OnEvent(EVENT_TYPE, OnEvent::Sender, const EventParam& p) { colors.push_back(std::get<TowerColor>(p)); }
  std::vector<TowerColor> colors;
};

}  // namespace skytest
