#include "world/chat/CharChatManager.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "world/chat/ChatAvatars.h"

namespace brisora {

using platform::GameObject;

CharChatManager& CharChatManager::On(GameObject& avatar, float headHeight) {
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
  vec = {0, panelTop > 0 ? std::max(0.0f, (panelTop - headHeight) / kCanvasScale + kQuizPanelGap) : 0};
  balloon->gameObject()->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition(vec);
  balloon->ShowChat(_cD);
}

}  // namespace brisora
