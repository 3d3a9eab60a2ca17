/*
 * Shows one line at a time over a world point. Build makes the canvas, panel and label with the
 * panel hidden; ShowChatBalloon sets the text and the hide time and activates the panel;
 * LateUpdate then moves it each frame until the time is up or the anchor is gone.
 */
#include "world/npc/NPCBalloon.h"

#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

constexpr int kCanvasOrder = 6;  // over the name tags
constexpr float kLift = 90;      // reference pixels above the anchor

}  // namespace

NPCBalloon* NPCBalloon::Build(platform::GameObject* parent, platform::GameObject* anchorObject) {
  platform::GameObject* canvas = UiKit::Canvas("npcBalloonCanvas", parent, kCanvasOrder);
  auto* balloon = canvas->AddComponent<NPCBalloon>();
  balloon->anchor = anchorObject;
  auto* image = UiKit::Picture("chatBallonPanel", canvas, {{420, 120}}, platform::Color{1, 1, 1, 0.95f});
  balloon->panel = image->gameObject();
  balloon->txtChat = UiKit::Text("txtChat", image->gameObject(), UiKit::Box::Fill({14, 8}),
                                 {.size = 32, .color = UiPalette::kInk, .shrinkTo = 20});
  image->gameObject()->SetActive(false);
  return balloon;
}

void NPCBalloon::ShowChatBalloon(const NPCLine& line) {
  if (platform::ui::Label* label = txtChat.get()) label->set_text(line.chat);
  // The size counts bytes: a 20-byte line stays for 3 + 0.1 * 20 = 5 seconds.
  hideAt_ = platform::Time::time() + kBaseSeconds + kPerCharSeconds * static_cast<float>(line.chat.size());
  if (platform::GameObject* p = panel.get()) p->SetActive(true);
  // Places the panel at once, so it does not first appear where the previous line left it.
  LateUpdate();
}

bool NPCBalloon::Showing() const { return panel && panel->activeSelf(); }

const std::string& NPCBalloon::Shown() const {
  // Static, so the returned reference stays valid when there is no label.
  static const std::string none;
  return txtChat ? txtChat->text() : none;
}

void NPCBalloon::LateUpdate() {
  platform::GameObject* p = panel.get();
  if (!p || !p->activeSelf()) return;
  const platform::GameObject* a = anchor.get();
  if (!a || platform::Time::time() >= hideAt_) {
    p->SetActive(false);
    return;
  }
  const platform::render::Camera* cam = platform::render::Camera::main();
  auto* rect = p->GetComponent<platform::ui::RectTransform>();
  if (!cam || !rect) return;
  const platform::Vector3 s = cam->WorldToScreenPoint(a->transform().position());
  // Moves the origin from the screen's corner to its centre: with a width of 1000, a point at x =
  // 700 gets 200.
  rect->set_anchoredPosition({s.x - cam->pixelWidth() * 0.5f, s.y - cam->pixelHeight() * 0.5f + kLift});
}

}  // namespace brisora
