#pragma once
// Builds the world's activity objects under the hub from the layout's places: the seats with
// their spots, the dance stage (main spot, floor, highlight), the garden beds and the golden goose
// with its egg. The stage and the goose get fixed scene view ids. Called by the scene builder
// (before the world root starts the hub), and by tests.
//
//   auto* hub = GameObject::Create("WorldFunctionManager", root)->AddComponent<WorldFunctionManager>();
//   ActivityPlaces::Build(*hub->gameObject(), layout);

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "world/activities/garden/GardenStep.h"

#include <vector>

namespace brisora {

class ApprochInteract;
class GardenFlowerInteract;
class WorldLayout;
struct LayoutRect;
struct LayoutSeat;
struct LayoutStage;

class ActivityPlaces {
 public:
  static constexpr float kSeatArea = 2.0f;
  static constexpr float kStageSpotArea = 2.5f;
  static constexpr float kEggArea = 1.5f;
  static constexpr float kGooseRadius = 0.6f;
  static constexpr const char* kGooseAnimator = "Json/GooseAnimator";  // both geese: Idle, Walk, Run, Yell, Spawn
  static constexpr float kGooseBalloonHeight = 2.0f;
  static constexpr const char* kAtlas = "World";
  static constexpr float kProgressBarDrop = -4.4f;  // the growth bar, just above its bed
  // Pictures over the avatars (the growth bar), below their speech balloons.
  static constexpr const char* kOverlayLayer = "CHARACTER_ACCESORRY";
  static constexpr int kOverlayOrder = 29000;
  static constexpr float kPanelHeight = 5.8f;  // a spot's button, above the head of an avatar in it

  static void Build(platform::GameObject& hub, const WorldLayout& layout);
  static void BuildChairs(platform::GameObject& hub, const std::vector<LayoutSeat>& seats);
  static void BuildStage(platform::GameObject& hub, const LayoutStage& stage);
  static void BuildGarden(platform::GameObject& hub, const std::vector<LayoutRect>& beds);
  static void BuildGoose(platform::GameObject& hub, const std::vector<platform::Vector2>& anchors);
  // The world tutorials: a TutorialManager object under `parent` with the goose tutorial, whose
  // goose starts at `start`, lays at `layAt` and leaves towards `leaveTo`.
  static void BuildTutorial(platform::GameObject& parent, platform::Vector2 start, platform::Vector2 layAt,
                            platform::Vector2 leaveTo);

  // Shared with the places of the folders above. A trigger box of `size` on `go`.
  static void Area(platform::GameObject& go, platform::Vector2 size);
  // The spot's hidden panel, a child of its object, with its on-screen button unless told not.
  static platform::GameObject* Panel(ApprochInteract& spot, bool withButton = true);
  // A picture of the world atlas on `go`, depth-sorted by its height (re-sorted as it moves when
  // `moving`), tinted by `tint`.
  static void Picture(platform::GameObject& go, const char* sprite, bool moving, platform::Color tint = {1, 1, 1, 1});
  // A new object named `name` under `parent` at world point `p`.
  static platform::GameObject* At(const char* name, platform::GameObject* parent, platform::Vector2 p);

 private:
  static void StepPicture(platform::GameObject& go, GardenStep step);
  static void GoosePicture(platform::GameObject& animTr);
  static void BuildGardenPictures(GardenFlowerInteract& spot, platform::GameObject& panel);
};

}  // namespace brisora
