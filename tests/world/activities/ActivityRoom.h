#pragma once
// Players of the room kit in the bare world with the activity hub on the small layout of places
// (ActivityLayout, on the open ground around the spawn). The world root starts the hub and the
// spots after the avatars, as the world scene does. Players act through taps: a spot's button, the
// ground, the emoticon panel, the leave button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "tests/common/Finger.h"
#include "tests/kit/BareWorldKit.h"
#include "tests/world/activities/ActivityLayout.h"
#include "world/activities/core/ApprochInteractManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/dance/DanceStageManager.h"
#include "world/activities/setup/ActivityCharacterPrefab.h"
#include "world/chat/EmoticonManager.h"
#include "world/base/WorldManager.h"
#include "world/layout/WorldLayout.h"

namespace brisora::test {

class ActivityRoom : public BareWorldKit, public ActivityLayout {
 protected:
  int places = kChairs | kStage;

  void BuildWorld() override {
    using B = WorldBaseBuilder;
    B::Core core = B::BuildGround(*WorldLayout::Current(), &ActivityCharacterPrefab::Build);
    B::BuildCore(core);
    core.emoticons->mainDancerDance = &DanceStageManager::DanceAsLocalMainDancer;
    platform::GameObject* hubObj = platform::GameObject::Create("WorldFunctionManager", core.root);
    auto* hub = hubObj->AddComponent<WorldFunctionManager>();
    BuildPlaces(*hubObj, places);
    auto* spots = platform::GameObject::Create("ApprochInteractManager", core.root)->AddComponent<ApprochInteractManager>();
    B::BuildLast(core);
    B::AddLeaveButton(B::BuildCanvas());
    auto* root = core.root->AddComponent<WorldManager>();
    B::Core::Parts& p = core.parts;
    for (WorldPart* part : {&p.camera, &p.chat, &p.player, &p.pointer, &p.characters, &p.emoticons})
      root->AddPart(std::move(*part));
    root->AddPart(WorldPart::Of(hub, &WorldFunctionManager::InitWorldFunctionMgr)
                      .Join(hub, &WorldFunctionManager::JoinPlayer)
                      .Leave(hub, &WorldFunctionManager::LeavePlayer)
                      .LeaveWorld(hub, &WorldFunctionManager::LeaveWorld));
    root->AddPart(WorldPart::Of(spots, &ApprochInteractManager::InitApprochInteractMgr));
  }

  template <class T>
  static T& In(platform::App& app, const std::string& name) {
    platform::App::Scope s(app);
    return *app.Find(name)->GetComponent<T>();
  }
  template <class Fn>
  static void As(platform::App& app, Fn fn) {
    platform::App::Scope s(app);
    fn();
  }
  static int Count(platform::App& app, const std::string& prefix) {
    return static_cast<int>(app.trace().Matching(prefix).size());
  }
  static std::string Button(const std::string& spot) { return "btn" + spot; }
  static bool Shown(platform::App& app, const std::string& name) {
    platform::GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }

  // A tap on the ground at world point `at`.
  void TapGround(platform::App& app, platform::Vector2 at) { TapAt(app, ScreenOf(app, at)); }
  // Taps the button of the spot object `spot` once it shows.
  ::testing::AssertionResult TapSpot(platform::App& app, const std::string& spot) {
    return testkit::Finger(h, app).Tap(Button(spot));
  }
  // Each player taps the spot's button in the same frame; then the frames of the taps run.
  ::testing::AssertionResult TapSpotTogether(const std::vector<platform::App*>& apps, const std::string& spot) {
    for (platform::App* app : apps)
      if (!testkit::Finger(h, *app).WaitFor(Button(spot))) return ::testing::AssertionFailure() << "no " << Button(spot);
    for (platform::App* app : apps)
      if (auto tapped = testkit::Finger(h, *app, 0).Tap(app->Find(Button(spot))); !tapped) return tapped;
    h.Step(2);
    return ::testing::AssertionSuccess();
  }
  // The player's connection goes: the room sees it leave, its App does not take it out of the world.
  void Drop(platform::App& app) {
    As(app, [&] { platform::rooms::RoomClient::Of(app).LeaveRoom(); });
  }
  static bool IsMaster(platform::App& app) { return platform::rooms::RoomClient::Of(app).IsMasterClient(); }
};

}  // namespace brisora::test
