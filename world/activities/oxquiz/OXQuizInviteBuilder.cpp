/*
 * Assembles the invitation's objects in code and wires them together: the manager receives its
 * store and panel, and the join button calls back into the manager. Nothing is loaded or shown
 * here; that begins when InitOXQuizInviteMgr runs, which needs both links set.
 */
#include "world/activities/oxquiz/OXQuizInviteBuilder.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "online/stores/OXQuizDB.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "world/activities/oxquiz/OXQuizInviteManager.h"
#include "world/activities/oxquiz/OXQuizInvitePanel.h"

namespace brisora {

using K = UiKit;
using P = UiPalette;

OXQuizInviteManager* OXQuizInviteBuilder::Build(platform::GameObject& hub) {
  platform::GameObject* go = platform::GameObject::Create("OXQuizInviteManager", &hub);
  auto* manager = go->AddComponent<OXQuizInviteManager>();
  manager->store = go->AddComponent<OXQuizDB>();
  platform::GameObject* canvas = K::Canvas("OXQuizInviteCanvas", nullptr, kCanvasOrder);
  platform::GameObject* panel =
      K::Picture("OXQuizInvitePanel", canvas, {{760, 200}, {0, 520}}, platform::Color{0.12f, 0.1f, 0.2f, 0.85f})->gameObject();
  // This caption and the button's are translated once, at build time, so this code does not follow
  // a later change of language.
  K::Text("txtInvite", panel, {{480, 160}, {-120, 0}}, {.size = 38, .color = P::kCaptionLight, .shrinkTo = 24},
          LanguageManager::TranslateLanguage("oxquiz_invite"));
  const K::TextLook look{.size = 40, .color = P::kCaptionDark, .shrinkTo = 24};
  auto* join = K::Button("btnOXQuizJoin", panel, {{220, 110}, {240, 0}}, P::kButton,
                         {.text = LanguageManager::TranslateLanguage("word_join"), .look = look, .inset = {8, 4}});
  join->onClick.Add(manager, [manager] { manager->OnClickedJoinBtn(); });
  manager->invitePanel = panel->AddComponent<OXQuizInvitePanel>();
  // Stays hidden until the manager has judged a start record against the time.
  panel->SetActive(false);
  return manager;
}

}  // namespace brisora
