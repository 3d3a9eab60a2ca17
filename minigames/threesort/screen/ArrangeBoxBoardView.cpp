/*
 * Copies the rules' box state into images every frame and writes nothing back. Start makes an
 * image for each pooled box and a fixed set of burst images, all hidden; LateUpdate then redraws
 * the boxes and ages the bursts. A pop is found by comparing a box's active flag with the one seen
 * a frame earlier, and that sets off a burst. The entries hold raw pointers into the board's box
 * list, so those boxes must outlive the view, and Start needs a game whose board is already built.
 */
#include "minigames/threesort/screen/ArrangeBoxBoardView.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/widgets/UiKit.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/anim/Ease.h"
#include "platform/core/Time.h"

namespace brisora {

namespace {

using K = UiKit;
using BoxType = ArrangeBox::E_ArrangeBoxType;
using platform::Color;

constexpr std::array<Color, 6> kBodies = {Color::FromBytes(236, 92, 112), Color::FromBytes(105, 200, 120),
                                          Color::FromBytes(80, 150, 255),  Color::FromBytes(255, 214, 60),
                                          Color::FromBytes(236, 92, 220),  Color::FromBytes(140, 80, 210)};

// Indexed by the same colour value as kBodies, so a new colour needs an entry in both tables.
constexpr std::array<Color, 6> kParticles = {Color::FromBytes(224, 92, 236), Color::FromBytes(105, 170, 255),
                                             Color::FromBytes(255, 187, 0),  Color::FromBytes(58, 255, 48),
                                             Color::FromBytes(0, 64, 192),   Color::FromBytes(99, 0, 192)};

const char* Letter(BoxType type) {
  switch (type) {
    case BoxType::SmallBomb: return "B";
    case BoxType::VertialBomb: return "V";
    case BoxType::Hammer: return "H";
    default: return "";
  }
}

}  // namespace

// The remainder keeps the index inside the table: a colour value of 7 takes entry 1 of the six.
Color ArrangeBoxBoardView::BodyColor(const ArrangeBox& box) {
  switch (box.ArrangeBoxType()) {
    case BoxType::Color: return kBodies[static_cast<size_t>(box.BoxColor()) % kBodies.size()];
    case BoxType::SmallBomb: return Color::FromBytes(60, 60, 70);
    case BoxType::VertialBomb: return Color::FromBytes(40, 70, 110);
    default: return Color::FromBytes(150, 100, 60);
  }
}

Color ArrangeBoxBoardView::ParticleColor(int colorValue) {
  if (colorValue < 0 || colorValue >= static_cast<int>(kParticles.size())) return Color::White();
  return kParticles[static_cast<size_t>(colorValue)];
}

platform::Vector2 ArrangeBoxBoardView::GetBoxPosition(int line, int index) const {
  return {startX + xDistance * static_cast<float>(line), startY + yDistance * static_cast<float>(index)};
}

void ArrangeBoxBoardView::Start() {
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  const auto& boxes = game->Board().board.AllBoxes();
  drawn_.reserve(boxes.size());
  const K::Box box{{boxSize, boxSize}, {}};
  for (size_t i = 0; i < boxes.size(); ++i) {
    Drawn d;
    d.box = boxes[i].get();
    d.body = K::Picture("box" + std::to_string(i), gameObject(), box, BodyColor(*d.box));
    // The ring is a child of the body, so it moves, scales and hides with it, and Draw only has to
    // switch it.
    d.ring = K::Picture("selectLine", d.body->gameObject(), K::Box::Fill({-10, -10}), Color(1, 1, 1, 0.55f));
    d.rect = d.body->gameObject()->GetComponent<platform::ui::RectTransform>();
    // The letter or face is picked once here, while Draw works out the colour afresh each frame,
    // so a pooled box must keep its kind for as long as the view lives.
    if (!d.box->IsColor())
      K::Text("mark", d.body->gameObject(), K::Box::Fill(), {.size = 70, .color = Color::White()}, Letter(d.box->ArrangeBoxType()));
    else
      K::Text("face", d.body->gameObject(), K::Box::Fill(), {.size = 44, .color = Color(0, 0, 0, 0.55f)}, "o_o");
    d.body->gameObject()->SetActive(false);
    drawn_.push_back(d);
  }
  bursts_.resize(kBursts);
  for (int i = 0; i < kBursts; ++i) {
    Burst& b = bursts_[static_cast<size_t>(i)];
    b.image = K::Picture("particle" + std::to_string(i), gameObject(), box, Color::White());
    b.rect = b.image->gameObject()->GetComponent<platform::ui::RectTransform>();
    b.image->gameObject()->SetActive(false);
  }
}

// An age of kBurstSeconds or more marks a burst as free, which is also how new ones begin. The
// first free one is taken by setting its age to 0.
void ArrangeBoxBoardView::SendBurst(const ArrangeBox& box) {
  for (Burst& b : bursts_) {
    if (b.age < kBurstSeconds) continue;
    b.age = 0;
    Color tint = box.IsColor() ? ParticleColor(static_cast<int>(box.BoxColor())) : Color::White();
    tint.a = 0.8f;
    b.image->set_color(tint);
    b.rect->set_anchoredPosition(GetBoxPosition(box.Line(), box.Index()));
    b.image->gameObject()->SetActive(true);
    return;
  }
}

void ArrangeBoxBoardView::DrawBursts() {
  const float dt = platform::Time::deltaTime();
  for (Burst& b : bursts_) {
    if (b.age >= kBurstSeconds) continue;
    b.age += dt;
    if (b.age >= kBurstSeconds) {
      b.image->gameObject()->SetActive(false);
      continue;
    }
    // Halfway, at 0.2 s, t is 0.5 and the ease gives 0.75, so the burst is 1.6 times its size at
    // alpha 0.4.
    const float t = b.age / kBurstSeconds;
    const float scale = 1 + 0.8f * platform::anim::EaseValue(platform::anim::Ease::OutQuad, t);
    b.image->transform().set_localScale({scale, scale, 1});
    Color c = b.image->color();
    c.a = 0.8f * (1 - t);
    b.image->set_color(c);
  }
}

void ArrangeBoxBoardView::Draw(Drawn& d) {
  const ArrangeBox& box = *d.box;
  // A popped box turns inactive while its object stays on to shrink, and that change sends one
  // burst. A box switched off outright sends none. The test must come before wasActive is
  // overwritten, and wasActive must be stored before the early return so that hidden boxes are
  // tracked too.
  if (d.wasActive && !box.IsActive() && box.activeSelf()) SendBurst(box);
  d.wasActive = box.IsActive();
  platform::GameObject* go = d.body->gameObject();
  if (!box.activeSelf()) {
    if (go->activeSelf()) go->SetActive(false);
    return;
  }
  if (!go->activeSelf()) go->SetActive(true);
  float scale = 1;
  Color body = BodyColor(box);
  if (!box.IsActive()) {
    // t runs from 0 to 1 as ShrinkLeft falls from kMotionSeconds to 0. With half the time left the
    // box is at half size and about 52% white; it is fully white at t = 0.97, just before it
    // vanishes. The max keeps the scale from going negative if ShrinkLeft drops below 0.
    const float t = 1 - box.ShrinkLeft() / ArrangeBox::kMotionSeconds;
    scale = std::max(0.0f, 1 - t);
    body = Color::Lerp(body, Color::White(), std::min(1.0f, t / 0.97f));
  } else if (box.Age() < ArrangeBox::kMotionSeconds) {
    scale = platform::anim::EaseValue(platform::anim::Ease::OutBounce, box.Age() / ArrangeBox::kMotionSeconds);
  }
  d.body->set_color(body);
  const platform::Vector2 at = GetBoxPosition(box.Line(), box.Index());
  d.rect->set_anchoredPosition(at);
  go->transform().set_localScale({scale, scale, 1});
  platform::GameObject* ring = d.ring->gameObject();
  if (ring->activeSelf() != box.IsSelected()) ring->SetActive(box.IsSelected());
}

void ArrangeBoxBoardView::LateUpdate() {
  // Boxes go first: SendBurst leaves the image at the scale of its last flight, and DrawBursts
  // resets it in the same frame.
  for (Drawn& d : drawn_) Draw(d);
  DrawBursts();
}

}  // namespace brisora
