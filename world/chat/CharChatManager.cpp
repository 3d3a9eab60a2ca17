/*
 * Gives an avatar its own world-space canvas with one balloon and places that balloon. Showing a
 * line fixes the height once, from any quiz panel in the way, and then hands the text to the
 * balloon. While the balloon shows, each late update recomputes only its sideways shift, keeping
 * the stored height.
 */
#include "world/chat/CharChatManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "world/chat/ChatAvatars.h"

namespace brisora {

using platform::GameObject;

CharChatManager& CharChatManager::On(GameObject& avatar, float headHeight) {
  // An existing manager is returned as it is, so a different headHeight passed later has no
  // effect.
  if (auto* m = avatar.GetComponent<CharChatManager>()) return *m;
  auto* m = avatar.AddComponent<CharChatManager>();
  m->InitCharChatMgr(headHeight);
  return *m;
}

void CharChatManager::InitCharChatMgr(float headHeight) {
  if (chatBallonPanel.get()) return;
  this->headHeight = headHeight;
  auto* canvasObject = GameObject::Create("ChatCanvas", gameObject());
  canvasObject->AddComponent<platform::ui::RectTransform>()->set_sizeDelta({400, 400});
  auto* canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  canvas->set_renderMode(platform::ui::RenderMode::WorldSpace);
  canvas->set_sortingLayerName(kSortingLayer);
  canvas->set_sortingOrder(kSortingOrder);
  canvasObject->transform().set_localPosition({0, headHeight, 0});
  canvasObject->transform().set_localScale({kCanvasScale, kCanvasScale, 1});
  chatBallonPanel = ChatBalloonPanel::Build(canvasObject);
}

void CharChatManager::ShowChatBalloon(const ChatData& _cD) {
  ChatBalloonPanel* balloon = chatBallonPanel.get();
  if (!balloon) return;
  const float panelTop = ChatAvatars::Of(app()).QuizPanelHeight(_cD.senderUserId);
  // World units become canvas units here. With the head at 4.8 and a panel top at 6.8, the lift is
  // 2 / 0.1 + 10 = 30 units; a panel top at 3 would give -8, which is raised to 0.
  vec = {0, panelTop > 0 ? std::max(0.0f, (panelTop - headHeight) / kCanvasScale + kQuizPanelGap) : 0};
  balloon->gameObject()->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition(vec);
  balloon->ShowChat(_cD);
}

void CharChatManager::LateUpdate() {
  ChatBalloonPanel* balloon = chatBallonPanel.get();
  if (balloon && balloon->showing()) KeepOnScreen(*balloon);
}

// Moves the balloon along x, inside its canvas, so that at its full size it stays within the main
// camera's view (centred on the view when it is wider than the view).
void CharChatManager::KeepOnScreen(ChatBalloonPanel& balloon) {
  const platform::render::Camera* cam = platform::render::Camera::main();
  auto* rect = balloon.gameObject()->GetComponent<platform::ui::RectTransform>();
  const platform::Transform* canvas = balloon.transform().parent();
  if (!cam || !rect || !canvas) return;
  const float scale = canvas->lossyScale().x;
  if (scale == 0) return;
  // Uses the balloon's normal scale, not its current one, so the position doesn't drift while it
  // grows or shrinks. A 390 unit wide balloon on a canvas of scale 0.1 has a half width of 1.95
  // world units.
  const float half = rect->sizeDelta().x * ChatBalloonPanel::kNormalScale * std::abs(scale) * 0.5f;
  const float viewHalf = cam->orthographicSize() * cam->aspect();
  const float camX = cam->transform().position().x;
  const float lo = camX - viewHalf + half + kScreenMargin, hi = camX + viewHalf - half - kScreenMargin;
  // Measured from the canvas, not the balloon, so the last frame's shift never feeds into the new
  // one.
  const float base = canvas->position().x;
  // The lo > hi test also guards std::clamp, which requires ordered bounds.
  const float centre = lo > hi ? camX : std::clamp(base, lo, hi);
  rect->set_anchoredPosition({(centre - base) / scale, vec.y});
}

}  // namespace brisora
