/*
 * Turns layout data into the live objects for chairs, dance stage, garden and goose, and
 * separately for the goose tutorial. Each Build function makes one root with a manager on it,
 * creates the places below that root, and then fills the manager's references, so the managers
 * find their parts through fields set here. The small helpers At, Picture, Area and Panel give the
 * objects a position, a depth-sorted sprite, a trigger box and a hidden button panel. Interactive
 * places follow one pattern: a trigger area, a spot component, and a panel that belongs to the
 * spot.
 */
#include "world/activities/setup/ActivityPlaces.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <string>

#include "online/rooms/WorldRoomPropertyManager.h"
#include "platform/anim/Animator.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rooms/NetworkView.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairInteract.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/chairs/SingleChair.h"
#include "world/activities/core/InteractButton.h"
#include "world/activities/dance/DanceStage.h"
#include "world/activities/dance/DanceStageInteraction.h"
#include "world/activities/dance/DanceStageManager.h"
#include "world/activities/garden/GardenFlower.h"
#include "world/activities/garden/GardenFlowerInteract.h"
#include "world/activities/garden/GardenFlowerStep.h"
#include "world/activities/garden/GardenManager.h"
#include "world/activities/goose/GoldenEgg.h"
#include "world/activities/goose/GoldenEggInteract.h"
#include "world/activities/goose/GoldenGoose.h"
#include "world/activities/goose/GoldenGooseManager.h"
#include "world/activities/tutorial/EggForTutorial.h"
#include "world/activities/tutorial/EggForTutorialInteract.h"
#include "world/activities/tutorial/GooseForTutorial.h"
#include "world/activities/tutorial/Tutorial.h"
#include "world/activities/tutorial/TutorialActionGooseFirst.h"
#include "world/activities/tutorial/TutorialActionGooseSec.h"
#include "world/activities/tutorial/TutorialActionGooseThd.h"
#include "world/activities/tutorial/TutorialManager.h"
#include "world/character/YSort.h"
#include "world/chat/CharChatManager.h"
#include "world/layout/WorldLayout.h"

namespace brisora {

using platform::GameObject;
using platform::Vector2;

GameObject* ActivityPlaces::At(const char* name, GameObject* parent, Vector2 p) {
  GameObject* go = GameObject::Create(name, parent);
  // Sets the world position after parenting, so the point holds even when the parent is not at the
  // origin.
  go->transform().set_position({p.x, p.y, 0});
  return go;
}

void ActivityPlaces::Picture(GameObject& go, const char* sprite, bool moving, platform::Color tint) {
  auto* r = go.AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(platform::render::AtlasLibrary::Of(go.app()).GetSprite(kAtlas, sprite));
  r->set_color(tint);
  // The tint and sprite stay fixed here; `moving` only tells YSort whether the depth has to follow
  // the object.
  go.AddComponent<YSort>()->isDynamic = moving;
}

void ActivityPlaces::GoosePicture(GameObject& animTr) {
  // The picture faces right; the goose's body faces left at scale 1.
  GameObject* pic = GameObject::Create("picture", &animTr);
  // The mirroring sits on the child, which leaves the scale of animTr itself at its own value for
  // turning the goose.
  pic->transform().set_localScale({-1, 1, 1});
  Picture(*pic, "goose", true);
  animTr.AddComponent<platform::anim::Animator>()->Load(kGooseAnimator);
}

void ActivityPlaces::StepPicture(GameObject& go, GardenStep step) {
  // Four crop sprites serve six steps, and the tint tells the shared ones apart: crop_3 is both
  // l_f and the gold g_f, crop_1 both s_f and the brown wilt.
  constexpr platform::Color kGold{1.0f, 0.82f, 0.25f, 1}, kWilted{0.55f, 0.42f, 0.28f, 1};
  switch (step) {
    case GardenStep::sprout: Picture(go, "crop_0", false); break;
    case GardenStep::s_f: Picture(go, "crop_1", false); break;
    case GardenStep::m_f: Picture(go, "crop_2", false); break;
    case GardenStep::l_f: Picture(go, "crop_3", false); break;
    case GardenStep::g_f: Picture(go, "crop_3", false, kGold); break;
    case GardenStep::wilt: Picture(go, "crop_1", false, kWilted); break;
    case GardenStep::ripe: break;  // a cleared bed shows its soil
  }
}

void ActivityPlaces::Area(GameObject& go, Vector2 size) {
  auto* box = go.AddComponent<platform::physics::BoxCollider2D>();
  box->set_size(size);
  box->set_isTrigger(true);
}

// The spot must already be a component on its object, since the panel is hung under that object.
// The caller stores the returned panel in interactionUIPanel; this function does not.
GameObject* ActivityPlaces::Panel(ApprochInteract& spot, bool withButton) {
  GameObject* panel = GameObject::Create("interactionUIPanel", spot.gameObject());
  panel->transform().set_localPosition({0, kPanelHeight, 0});
  panel->SetActive(false);
  // The button refers back to its spot, so a press can be passed to the right place.
  if (withButton) panel->AddComponent<InteractButton>()->spot = &spot;
  return panel;
}

// The four parts do not depend on each other: each makes its own root under the hub and reads its
// own piece of the layout, so one can also be built alone.
void ActivityPlaces::Build(GameObject& hub, const WorldLayout& layout) {
  BuildChairs(hub, layout.seats);
  BuildStage(hub, layout.stage);
  BuildGarden(hub, layout.beds);
  BuildGoose(hub, layout.gooseAnchors);
}

void ActivityPlaces::BuildChairs(GameObject& hub, const std::vector<LayoutSeat>& seats) {
  GameObject* root = GameObject::Create("ChairManager", &hub);
  root->AddComponent<WorldRoomPropertyManager>();
  auto* mgr = root->AddComponent<ChairManager>();
  for (size_t i = 0; i < seats.size(); ++i) {
    GameObject* seat = At("Chair", root, seats[i].position);
    // The names and the manager's list both follow the layout order: seats[3] becomes Chair3 and
    // entry 3 of sitDownChairList. Reordering the layout therefore renumbers the chairs.
    seat->set_name("Chair" + std::to_string(i));
    auto* chair = seat->AddComponent<SingleChair>();
    // A plain cast without a range check, so the direction numbers in the layout have to match the
    // values of ChairDirection.
    chair->chairDirection = static_cast<ChairDirection>(seats[i].direction);
    Area(*seat, {kSeatArea, kSeatArea});
    auto* spot = seat->AddComponent<ChairInteract>();
    spot->interactionUIPanel = Panel(*spot);
    mgr->sitDownChairList.emplace_back(chair);
  }
}

void ActivityPlaces::BuildStage(GameObject& hub, const LayoutStage& stage) {
  GameObject* root = GameObject::Create("DanceStageManager", &hub);
  // The id is a constant rather than one handed out at run time, so each client that builds this
  // scene gives the stage the same one.
  root->AddComponent<platform::rooms::NetworkView>()->SetViewId(DanceStageManager::kViewId);
  root->AddComponent<WorldRoomPropertyManager>();
  auto* mgr = root->AddComponent<DanceStageManager>();
  // The main spot and the floor are separate triggers: the spot has a fixed box of 2.5 units and
  // carries the button, while the floor takes its size from the layout.
  GameObject* main = At("mainDanceStage", root, stage.mainSpot);
  Area(*main, {kStageSpotArea, kStageSpotArea});
  auto* spot = main->AddComponent<DanceStageInteraction>();
  spot->interactionUIPanel = Panel(*spot);
  GameObject* floor = At("danceStage", root, stage.area.center);
  Area(*floor, stage.area.size);
  auto* dance = floor->AddComponent<DanceStage>();
  // Area adds the box that is looked up here, so it has to run first; otherwise the collider
  // reference would be null.
  dance->collider = floor->GetComponent<platform::physics::BoxCollider2D>();
  GameObject* highlight = At("highLightObj", root, stage.area.center);
  highlight->SetActive(false);
  mgr->mainDanceStage = main;
  mgr->interaction = spot;
  mgr->danceStage = dance;
  mgr->highLightObj = highlight;
}

void ActivityPlaces::BuildGarden(GameObject& hub, const std::vector<LayoutRect>& beds) {
  GameObject* root = GameObject::Create("GardenManager", &hub);
  auto* mgr = root->AddComponent<GardenManager>();
  for (size_t i = 0; i < beds.size(); ++i) {
    GameObject* bed = At("GardenFlower", root, beds[i].center);
    bed->set_name("GardenFlower" + std::to_string(i));
    auto* flower = bed->AddComponent<GardenFlower>();
    // The loop index serves as the enum value, the index into the names and the position in
    // gFlowerSteps, so all three must keep one order. Adding a step means changing the count 7,
    // the names and StepPicture together.
    for (int s = 0; s < 7; ++s) {
      GameObject* stepObj = GameObject::Create(std::string(kGardenStepNames[s]), bed);
      auto* step = stepObj->AddComponent<GardenFlowerStep>();
      step->step = static_cast<GardenStep>(s);
      // The ripe step still gets its object and component, only without a sprite, so the list has
      // an entry for each step.
      StepPicture(*stepObj, step->step);
      flower->gFlowerSteps.emplace_back(step);
    }
    GameObject* fx = GameObject::Create("growupEffect", bed);
    fx->SetActive(false);
    flower->growupEffect = fx;
    Area(*bed, beds[i].size);
    auto* spot = bed->AddComponent<GardenFlowerInteract>();
    // The panel is made without its own button because it also holds the growth bar. The button
    // goes on a child object, which lets button and bar be shown independently.
    GameObject* panel = Panel(*spot, false);
    spot->interactionUIPanel = panel;
    GameObject* btn = GameObject::Create("interactBtn", panel);
    btn->SetActive(false);
    btn->AddComponent<InteractButton>()->spot = spot;
    spot->interactBtn = btn;
    BuildGardenPictures(*spot, *panel);
    spot->gardenFlower = flower;
    // Called once the panel, button, pictures, bar and flower are all set on the spot; keep it
    // below those assignments.
    spot->HideAll();
    // Flower and spot refer to each other, so either can reach its partner.
    flower->gFinteract = spot;
    mgr->gardenFlowers.emplace_back(flower);
  }
}

// The bed button's pictures by interaction and the growth bar over the bed, below the button.
void ActivityPlaces::BuildGardenPictures(GardenFlowerInteract& spot, GameObject& panel) {
  auto& atlas = platform::render::AtlasLibrary::Of(panel.app());
  for (const char* key : {"Water", "RemoveWilt", "RemoveFlower", "Reward"}) {
    std::string name = "garden_" + std::string(key);
    // Sprite names are lower case while the stored key keeps its capitals: RemoveWilt is looked up
    // as garden_removewilt. The unsigned char parameter matters because tolower is undefined for
    // negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    spot.keyImageDatas.push_back({key, atlas.GetSprite(kAtlas, name)});
  }
  GameObject* bar = GameObject::Create("glowUpProgressObj", &panel);
  // Relative to the panel, which is 5.8 above the bed's centre, so the bar ends up at 5.8 - 4.4 =
  // 1.4 above it.
  bar->transform().set_localPosition({-1, kProgressBarDrop, 0});
  GameObject* fill = GameObject::Create("glowUpProgressBar", bar);
  int order = kOverlayOrder;
  // List order is drawing order: the back gets 29000 and the fill 29001, so the fill lies on top.
  // The fill is created beforehand because the spot needs a reference to it below.
  for (auto [go, sprite] : {std::pair{GameObject::Create("back", bar), "bar_back"}, std::pair{fill, "bar_fill"}}) {
    auto* r = go->AddComponent<platform::render::SpriteRenderer>();
    r->set_sprite(atlas.GetSprite(kAtlas, sprite));
    r->set_sortingLayerName(kOverlayLayer);
    r->set_sortingOrder(order++);
  }
  spot.glowUpProgressObj = bar;
  spot.glowUpProgressBar = fill;
}

void ActivityPlaces::BuildGoose(GameObject& hub, const std::vector<Vector2>& anchors) {
  GameObject* root = GameObject::Create("GoldenGooseManager", &hub);
  root->AddComponent<platform::rooms::NetworkView>()->SetViewId(GoldenGooseManager::kViewId);
  root->AddComponent<WorldRoomPropertyManager>();
  auto* mgr = root->AddComponent<GoldenGooseManager>();
  // The goose starts at the first anchor. An empty list puts it at the origin and leaves it no
  // places to move to.
  GameObject* gooseObj = At("goldenGoose", root, anchors.empty() ? Vector2{} : anchors.front());
  gooseObj->AddComponent<platform::nav::PathAgent>();
  auto* body = gooseObj->AddComponent<platform::physics::CircleCollider2D>();
  body->set_radius(kGooseRadius);
  // As a trigger the body reports contacts without pushing anything away.
  body->set_isTrigger(true);
  auto* goose = gooseObj->AddComponent<GoldenGoose>();
  goose->goldenGooseMovePos = anchors;
  goose->animTr = GameObject::Create("animTr", gooseObj);
  GoosePicture(*goose->animTr);
  GameObject* eggPoint = GameObject::Create("eggSpawnTr", gooseObj);
  // Hung on the goose object and not on animTr, so turning or scaling the picture does not shift
  // the point where eggs appear.
  eggPoint->transform().set_localPosition({0.8f, -0.3f, 0});
  goose->eggSpawnTr = eggPoint;
  // The egg is a child of the manager's root, not of the goose, so it does not get carried along
  // when the goose walks on.
  GameObject* eggObj = GameObject::Create("goldenEgg", root);
  auto* egg = eggObj->AddComponent<GoldenEgg>();
  // Marked as moving, so its depth is sorted again whenever it is put in another place.
  Picture(*GameObject::Create("picture", eggObj), "egg_golden", true);
  Area(*eggObj, {kEggArea, kEggArea});
  auto* spot = eggObj->AddComponent<GoldenEggInteract>();
  spot->interactionUIPanel = Panel(*spot);
  spot->manager = mgr;
  mgr->goldenGoose = goose;
  mgr->goldenEgg = egg;
}

// Not part of Build; the caller asks for it separately. The tutorial's goose and egg are objects
// of their own and get no network view here, unlike the goose manager above.
void ActivityPlaces::BuildTutorial(GameObject& parent, Vector2 start, Vector2 layAt, Vector2 leaveTo) {
  GameObject* root = GameObject::Create("TutorialManager", &parent);
  root->AddComponent<world::TutorialManager>();
  GameObject* tutorialObj = GameObject::Create("GooseTutorial", root);
  tutorialObj->AddComponent<world::Tutorial>()->type = world::WorldTutorialType::GOOSE;
  GameObject* gooseObj = At("GooseForTutorial", root, start);
  auto* goose = gooseObj->AddComponent<world::GooseForTutorial>();
  goose->animTr = GameObject::Create("animTr", gooseObj);
  GoosePicture(*goose->animTr);
  GameObject* eggPoint = GameObject::Create("eggSpawnTr", gooseObj);
  eggPoint->transform().set_localPosition({0.8f, -0.3f, 0});
  goose->eggSpawnTr = eggPoint;
  // Borrows the chat balloon that avatars use, placed 2.0 units up, and keeps just its panel so
  // that the goose can speak.
  goose->balloon = CharChatManager::On(*gooseObj, kGooseBalloonHeight).chatBallonPanel;
  // Placed at layAt, the same point the second action gets as the goose's destination, so goose
  // and egg meet there.
  GameObject* eggObj = At("EggForTutorial", root, layAt);
  auto* egg = eggObj->AddComponent<world::EggForTutorial>();
  Picture(*GameObject::Create("picture", eggObj), "egg_golden", true);
  Area(*eggObj, {kEggArea, kEggArea});
  auto* eggSpot = eggObj->AddComponent<world::EggForTutorialInteract>();
  eggSpot->interactionUIPanel = Panel(*eggSpot);
  // The three actions are children of the tutorial object and share one goose: the first knows its
  // start, the second its laying place and the egg, the third where it leaves to.
  auto* first =
      GameObject::Create("TutorialActionGooseFirst", tutorialObj)->AddComponent<world::TutorialActionGooseFirst>();
  first->gooseStartPos = start;
  first->goose = goose;
  auto* sec = GameObject::Create("TutorialActionGooseSec", tutorialObj)->AddComponent<world::TutorialActionGooseSec>();
  sec->gooseDesPos = layAt;
  sec->goose = goose;
  sec->egg = egg;
  auto* thd = GameObject::Create("TutorialActionGooseThd", tutorialObj)->AddComponent<world::TutorialActionGooseThd>();
  thd->goose = goose;
  thd->desPos = leaveTo;
  // Only the third action carries this mark; an action added after it would have to take the mark
  // over.
  thd->isLastAction = true;
}

}  // namespace brisora
