#pragma once
// A small layout of places under the activity hub, around the world point (0, 0): two seats (the
// second faces left), a bench of two seats, a dance stage whose main spot is off its floor, four
// goose anchors and a garden bed. Both activity fixtures build it.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/chairs/MultiChairInteract.h"
#include "world/activities/setup/ActivityPlaces.h"
#include "world/layout/LayoutPlaces.h"

namespace brisora::test {

struct ActivityLayout {
  enum Places { kChairs = 1, kStage = 2, kGoose = 4, kGarden = 8, kBench = 16 };
  static constexpr platform::Vector2 kSeat0{4, 0}, kSeat1{4, -4};
  static constexpr platform::Vector2 kMainSpot{-6, 5};
  static constexpr platform::Vector2 kFloor{-6, 3};  // the stage's floor, 6 x 3
  static constexpr platform::Vector2 kBed{6, 5};
  static constexpr platform::Vector2 kBenchAt{-6, -5};

  // The places of `places` (a set of Places) under the hub's object.
  static void BuildPlaces(platform::GameObject& hub, int places) {
    if (places & kChairs) ActivityPlaces::BuildChairs(hub, {{kSeat0, 0}, {kSeat1, 2}});
    if (places & kBench) BuildBench(hub);
    if (places & kStage) ActivityPlaces::BuildStage(hub, {{kFloor, {6, 3}}, kMainSpot});
    if (places & kGoose) ActivityPlaces::BuildGoose(hub, {{-10, -6}, {10, -6}, {10, 6}, {-10, 6}});
    if (places & kGarden) ActivityPlaces::BuildGarden(hub, {{kBed, {3, 2}}});
  }

  // A bench of two seats (Chair2, Chair3) under one spot at kBenchAt, after the single seats, with
  // its button.
  static void BuildBench(platform::GameObject& hub) {
    auto* chairs = hub.GetComponentInChildren<ChairManager>();
    platform::GameObject* bench = platform::GameObject::Create("bench", chairs->gameObject());
    bench->transform().set_position({kBenchAt.x, kBenchAt.y, 0});
    for (float dx : {-0.6f, 0.6f}) {
      platform::GameObject* seat = platform::GameObject::Create("benchSeat", bench);
      seat->transform().set_localPosition({dx, 0, 0});
      chairs->sitDownChairList.emplace_back(seat->AddComponent<Chair>());
    }
    ActivityPlaces::Area(*bench, {3, 2});
    auto* spot = bench->AddComponent<MultiChairInteract>();
    spot->interactionUIPanel = ActivityPlaces::Panel(*spot);
  }
};

}  // namespace brisora::test
