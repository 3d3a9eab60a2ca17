/*
 * Assembles the quiz scene in one pass from Build. The controller and its four managers come
 * first, because the later steps write the widgets, areas and sprites they create straight into
 * the fields of those objects. Floor, stage and NPCs go under the world, the panels under a canvas
 * of their own. Managers sit on children of the controller, not on the panels, so hiding a panel
 * leaves the object that runs a manager's coroutines active. The main panel and each phase panel
 * start inactive, and both must be active for a phase to be seen.
 */
#include "world/activities/oxquiz/OXQuizPlaceBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "world/activities/oxquiz/OXQuizArea.h"
#include "world/activities/oxquiz/OXQuizGuiderNPC.h"
#include "world/activities/oxquiz/OXQuizMCNPC.h"
#include "world/activities/oxquiz/OXQuizManagementManager.h"
#include "world/activities/oxquiz/OXQuizPlayManager.h"
#include "world/activities/oxquiz/OXQuizResultManager.h"
#include "world/activities/oxquiz/OXQuizStartManager.h"
#include "world/activities/oxquiz/OXQuizWaitPlayerManager.h"
#include "world/character/YSort.h"
#include "world/npc/NPCBuilder.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr int kFloorOrder = -370;  // above the ground's paths, below every standing thing
constexpr float kPanelY = -520;  // over the chat log, below the floor: the host stays in sight
constexpr Color kPanelColor{0.12f, 0.1f, 0.2f, 0.78f};
// kBarFill colours the winner's heading, not the bars: Bar tints its picture white so that ox_bar
// keeps its own colours.
constexpr Color kBarBack{0, 0, 0, 0.35f}, kBarFill{1.0f, 0.8f, 0.3f};

std::shared_ptr<platform::render::Sprite> Art(const char* name) {
  return platform::render::AtlasLibrary::Current().GetSprite("OXQuiz", name);
}

// Translates when called, so a label built here holds the language in force at build time.
std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

template <class T>
T* Child(GameObject* parent, const char* name) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

void Draw(GameObject* go, const char* sprite, int order) {
  auto* r = go->AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(Art(sprite));
  r->set_sortingOrder(order);
}

// One answer area: a trigger box, which detects overlap without blocking movement, and its floor
// picture. The size sets the box alone and is not passed to the sprite, so art and box have to
// match. With the default Place the O box is 10 wide around x -6, from -11 to -1, and the X box
// runs from 1 to 11, leaving a strip 2 wide that belongs to neither.
OXQuizArea* Area(GameObject* parent, const char* name, const char* sprite, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().set_position({at.x, at.y, 0});
  auto* box = go->AddComponent<platform::physics::BoxCollider2D>();
  box->set_size(size);
  box->set_isTrigger(true);
  Draw(go, sprite, kFloorOrder);
  return go->AddComponent<OXQuizArea>();
}

// A bar filled from the left, on a dark ground.
platform::ui::Image* Bar(const char* name, GameObject* parent, float y) {
  GameObject* back = K::Picture(std::string(name) + "Back", parent, {{860, 34}, {0, y}}, kBarBack)->gameObject();
  platform::ui::Image* bar = K::Picture(name, back, K::Box::Fill({4, 4}), Color::White());
  bar->set_sprite(Art("ox_bar"));
  bar->set_type(platform::ui::ImageType::Filled);
  bar->set_fillMethod(platform::ui::FillMethod::Horizontal);
  // Starts empty. OXQuizPlayManager writes elapsed time over total into its bar, so 5 of 20 s
  // fills a quarter.
  bar->set_fillAmount(0);
  return bar;
}

// Panels start inactive and share the same spot in the main panel, so two shown together would
// overlap.
GameObject* Panel(const char* name, GameObject* parent, float height) {
  GameObject* go = K::Picture(name, parent, {{960, height}, {0, 0}}, kPanelColor)->gameObject();
  go->SetActive(false);
  return go;
}

}  // namespace

OXQuizManagementManager* OXQuizPlaceBuilder::Build(GameObject* root, GameObject* world, const Place& place,
                                                   std::vector<platform::Weak<NPC>>& npcs) {
  GameObject* go = GameObject::Create("OXQuizManagementManager", root);
  auto* m = go->AddComponent<OXQuizManagementManager>();
  m->waitPlayMgr = Child<OXQuizWaitPlayerManager>(go, "OXQuizWaitPlayerManager");
  m->startMgr = Child<OXQuizStartManager>(go, "OXQuizStartManager");
  m->playMgr = Child<OXQuizPlayManager>(go, "OXQuizPlayManager");
  m->resultMgr = Child<OXQuizResultManager>(go, "OXQuizResultManager");
  m->startComments = {{"oxquiz_opening_1", 0, false},
                      {"oxquiz_opening_2", 3, false},
                      {"oxquiz_opening_3", 6, false},
                      {"", 9, true}};
  BuildFloor(*m, world, place);
  BuildHosts(*m, world, place, npcs);
  BuildPanels(*m);
  return m;
}

void OXQuizPlaceBuilder::BuildFloor(OXQuizManagementManager& m, GameObject* world, const Place& place) {
  GameObject* floor = GameObject::Create("OXQuizFloor", world);
  m.oArea = Area(floor, "OArea", "ox_floor_o", place.oArea, place.areaSize);
  m.xArea = Area(floor, "XArea", "ox_floor_x", place.xArea, place.areaSize);
}

// The host stands behind the podium (a lower foot sorts in front).
void OXQuizPlaceBuilder::BuildHosts(OXQuizManagementManager& m, GameObject* world, const Place& place,
                                    std::vector<platform::Weak<NPC>>& npcs) {
  GameObject* stage = GameObject::Create("ox_stage", world);
  // With the default host at y 3 the stage lies at 3.4, in the floor's order, and the podium at
  // 2.4, lower than the host and so in front.
  stage->transform().set_position({place.host.x, place.host.y + 0.4f, 0});
  Draw(stage, "ox_stage", kFloorOrder);
  GameObject* podium = GameObject::Create("ox_podium", world);
  podium->transform().set_position({place.host.x, place.host.y - 0.6f, 0});
  Draw(podium, "ox_podium", 0);
  podium->AddComponent<YSort>();
  auto* mc = NPCBuilder::Build<OXQuizMCNPC>(world, "npcQuizHost", Tr("oxquiz_host_name"), place.host);
  auto* guide = NPCBuilder::Build<OXQuizGuiderNPC>(world, "npcQuizGuide", Tr("oxquiz_guide_name"), place.guide);
  m.mcNPC = mc;
  npcs.emplace_back(mc);
  npcs.emplace_back(guide);
}

void OXQuizPlaceBuilder::BuildPanels(OXQuizManagementManager& m) {
  GameObject* canvas = K::Canvas("OXQuizCanvas", nullptr, kCanvasOrder);
  GameObject* main = K::Rect("oxMainPanel", canvas, {{960, 360}, {0, kPanelY}});
  main->SetActive(false);
  m.oxMainPanel = main;
  BuildWaitPanel(m, main);
  BuildStartPanel(m, main);
  BuildPlayPanel(m, main);
  BuildResultPanel(m, main);
}

void OXQuizPlaceBuilder::BuildWaitPanel(OXQuizManagementManager& m, GameObject* main) {
  GameObject* panel = Panel("OXQuizWaitPlayerPanel", main, 180);
  K::Text("txtWait", panel, {{900, 80}, {0, 35}}, {.size = 44, .color = P::kCaptionLight, .shrinkTo = 28},
          Tr("oxquiz_wait_players"));
  m.waitPlayMgr->panel = panel;
  m.waitPlayMgr->timerBar = Bar("timerBar", panel, -45);
}

void OXQuizPlaceBuilder::BuildStartPanel(OXQuizManagementManager& m, GameObject* main) {
  GameObject* panel = Panel("OXQuizStartPanel", main, 180);
  m.startMgr->panel = panel;
  m.startMgr->txtComment =
      K::Text("txtComment", panel, K::Box::Fill({24, 12}), {.size = 44, .color = P::kCaptionLight, .shrinkTo = 26});
}

void OXQuizPlaceBuilder::BuildPlayPanel(OXQuizManagementManager& m, GameObject* main) {
  GameObject* panel = Panel("OXQuizPlayPanel", main, 300);
  m.playMgr->panel = panel;
  m.playMgr->txtQustion =
      K::Text("txtQustion", panel, {{900, 200}, {0, 40}}, {.size = 46, .color = P::kCaptionLight, .shrinkTo = 26});
  m.playMgr->imgTimerBar = Bar("imgTimerBar", panel, -110);
}

void OXQuizPlaceBuilder::BuildResultPanel(OXQuizManagementManager& m, GameObject* main) {
  GameObject* panel = Panel("OXQuizResultPanel", main, 340);
  // The outer picture is made transparent because the round and final panels inside it each bring
  // kPanelColor. Left as built, two layers of alpha 0.78 would cover 1 - 0.22 x 0.22, about 0.95,
  // and come out darker than the other panels.
  panel->GetComponent<platform::ui::Image>()->set_color({0, 0, 0, 0});
  OXQuizResultManager& result = *m.resultMgr;
  result.panel = panel;
  // The order matters: ShowAnswer takes index 0 for a true answer and 1 for a false one.
  result.oxSprites = {Art("ox_mark_o"), Art("ox_mark_x")};
  GameObject* round = K::Picture("OXQuizRountResultPanel", panel, K::Box::Fill(), kPanelColor)->gameObject();
  result.roundResultPanel = round;
  result.imgAnswer = K::Picture("imgAnswer", round, {{180, 180}, {-360, 0}}, Color::White());
  result.txtExplanation =
      K::Text("txtExplanation", round, {{640, 300}, {110, 0}}, {.size = 38, .color = P::kCaptionLight, .shrinkTo = 24});
  BuildFinalPanel(result, panel);
}

// The round and final panels fill the same area, so just one should be active. The final one
// starts off, and ShowAnswer and ShowWinner set both each time.
void OXQuizPlaceBuilder::BuildFinalPanel(OXQuizResultManager& result, GameObject* panel) {
  GameObject* final = K::Picture("OXQuizFinalResultPanel", panel, K::Box::Fill(), kPanelColor)->gameObject();
  final->SetActive(false);
  result.finalResultPanel = final;
  K::Text("txtWinner", final, {{900, 80}, {0, 110}}, {.size = 52, .color = kBarFill, .shrinkTo = 30}, Tr("oxquiz_winner"));
  // A faint white square, alpha 0.15, until ShowWinner has a body picture; it then sets the sprite
  // and full white. With no picture the faint square stays.
  result.imgNick = K::Picture("imgNick", final, {{150, 150}, {0, 0}}, Color{1, 1, 1, 0.15f});
  result.txtNic = K::Text("txtNic", final, {{900, 70}, {0, -120}}, {.size = 46, .color = P::kCaptionLight, .shrinkTo = 26});
}

}  // namespace brisora
