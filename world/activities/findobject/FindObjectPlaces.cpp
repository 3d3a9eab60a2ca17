#include "world/activities/findobject/FindObjectPlaces.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/rooms/NetworkView.h"
#include "world/activities/findobject/FindObject.h"
#include "world/activities/findobject/FindObjectHidePosition.h"
#include "world/activities/findobject/FindObjectInteract.h"
#include "world/activities/findobject/FindObjectManager.h"
#include "world/activities/findobject/FindObjectNPC.h"
#include "world/activities/findobject/FindObjectPanel.h"
#include "world/activities/findobject/FindObjectPlayPanel.h"
#include "world/activities/findobject/FindObjectWaitPanel.h"
#include "world/activities/setup/ActivityPlaces.h"
#include "world/layout/WorldLayout.h"
#include "world/npc/NPCBuilder.h"

namespace brisora {

using platform::GameObject;
using platform::Vector2;
using K = UiKit;

namespace {

constexpr Vector2 kWanderOffsets[] = {{-6, 2}, {-4, -4}, {3, 4}, {5, -2}, {0, -6}};

}  // namespace

FindObjectManager* FindObjectPlaces::Build(GameObject& hub, const WorldLayout& layout) {
  Vector2 hostAt = layout.spawn + kHostOffset;
  if (!layout.Walkable(hostAt)) hostAt = layout.spawn;
  return Build(hub, layout.hideSpots, hostAt, WanderPoints(layout, hostAt));
}

FindObjectManager* FindObjectPlaces::Build(GameObject& hub, const std::vector<Vector2>& hideSpots, Vector2 hostAt,
                                           std::vector<Vector2> wander) {
  GameObject* root = GameObject::Create("FindObjectManager", &hub);
  root->AddComponent<platform::rooms::NetworkView>()->SetViewId(FindObjectManager::kViewId);
  root->AddComponent<WorldRoomPropertyManager>();
  auto* mgr = root->AddComponent<FindObjectManager>();
  for (size_t i = 0; i < hideSpots.size(); ++i) {
    GameObject* spot = ActivityPlaces::At("HidePos", root, hideSpots[i]);
    spot->set_name("HidePos" + std::to_string(i));
    mgr->hidePostions.emplace_back(spot->AddComponent<FindObjectHidePosition>());
  }
  BuildObjects(*mgr);
  mgr->findObjNPC = BuildHost(*mgr, hostAt, std::move(wander));
  return mgr;
}

void FindObjectPlaces::BuildObjects(FindObjectManager& mgr) {
  platform::render::AtlasLibrary& atlas = platform::render::AtlasLibrary::Of(mgr.app());
  for (size_t i = 0; i < std::size(kObjectSprites); ++i) {
    GameObject* go = ActivityPlaces::At("FindObj", mgr.gameObject(), {});
    go->set_name("FindObj" + std::to_string(i));
    ActivityPlaces::Picture(*GameObject::Create("picture", go), kObjectSprites[i], false);
    auto* obj = go->AddComponent<FindObject>();
    obj->findObjectHintSprite = atlas.GetSprite(ActivityPlaces::kAtlas, kObjectSprites[i]);
    ActivityPlaces::Area(*go, {kObjectArea, kObjectArea});
    auto* spot = go->AddComponent<FindObjectInteract>();
    spot->manager = &mgr;
    spot->interactionUIPanel = ActivityPlaces::Panel(*spot);
    mgr.findObjects.emplace_back(obj);
  }
}

FindObjectNPC* FindObjectPlaces::BuildHost(FindObjectManager& mgr, Vector2 at, std::vector<Vector2> wander) {
  auto* host = NPCBuilder::Build<FindObjectNPC>(mgr.gameObject(), "theHidden", "word_find_hidden_host", at);
  ActivityPlaces::Area(*host->gameObject(), {kHostArea, kHostArea});
  host->randomMovePos = std::move(wander);
  host->idleMents = {"message_find_hidden_idle_1", "message_find_hidden_idle_2"};
  host->startMents = {"message_find_hidden_start_ment_1", "message_find_hidden_start_ment_2"};
  host->intermissionMents = {"message_find_hidden_intermission_1"};
  host->endMents = {"message_find_hidden_end_1", "message_find_hidden_end_2"};
  BuildPanel(*host);
  return host;
}

// The panel: a title and the hint picture under a scaled holder, and the
// (unused) waiting screen's bar.
void FindObjectPlaces::BuildPanel(FindObjectNPC& host) {
  GameObject* canvas = K::Canvas(kCanvasName, nullptr, kCanvasOrder);
  GameObject* panelObj = K::Rect("findObjectPanel", canvas, {{330, 330}, kPanelAt});
  auto* panel = panelObj->AddComponent<FindObjectPanel>();
  GameObject* playObj = K::Picture("playPanel", panelObj, K::Box::Fill(), {1, 1, 1, 0.92f})->gameObject();
  auto* play = playObj->AddComponent<FindObjectPlayPanel>();
  K::Text("txtTitle", playObj, {{310, 60}, {0, 125}},
          {.size = 34, .style = platform::ui::FontStyle::Bold, .shrinkTo = 22},
          LanguageManager::TranslateLanguage(FindObjectNPC::kTitleKey));
  GameObject* holder =
      K::Rect("imgHolder", playObj, {{FindObjectPlayPanel::kHintSide, FindObjectPlayPanel::kHintSide}, {0, -25}});
  holder->transform().set_localScale({kHintScale, kHintScale, 1});
  play->imgTargetFindObject = K::Picture("imgTargetFindObject", holder, {}, platform::Color::White());
  panel->playPanel = play;
  GameObject* waitObj = K::Picture("waitPanel", panelObj, K::Box::Fill(), {1, 1, 1, 0.92f})->gameObject();
  auto* wait = waitObj->AddComponent<FindObjectWaitPanel>();
  auto* bar = K::Picture("imgTimerBar", waitObj, {{290, 30}, {0, -120}}, {0.95f, 0.7f, 0.2f});
  bar->set_type(platform::ui::ImageType::Filled);
  wait->imgTimerBar = bar;
  wait->txtCountDown = K::Text("txtCountDown", waitObj, {{290, 60}, {0, 0}}, {.size = 40});
  waitObj->SetActive(false);
  panelObj->SetActive(false);
  host.findObjectPanel = panel;
}

std::vector<Vector2> FindObjectPlaces::WanderPoints(const WorldLayout& layout, Vector2 around) {
  std::vector<Vector2> points;
  for (const Vector2& d : kWanderOffsets)
    if (layout.Walkable(around + d)) points.push_back(around + d);
  return points;
}

}  // namespace brisora
