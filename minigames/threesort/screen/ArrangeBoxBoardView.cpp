#include "minigames/threesort/screen/ArrangeBoxBoardView.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/widgets/UiKit.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/anim/Ease.h"

namespace brisora {

namespace {

using K = UiKit;
using BoxType = ArrangeBox::E_ArrangeBoxType;
using platform::Color;

constexpr std::array<Color, 6> kBodies = {Color::FromBytes(236, 92, 112), Color::FromBytes(105, 200, 120),
                                          Color::FromBytes(80, 150, 255),  Color::FromBytes(255, 214, 60),
                                          Color::FromBytes(236, 92, 220),  Color::FromBytes(140, 80, 210)};

const char* Letter(BoxType type) {
  switch (type) {
    case BoxType::SmallBomb: return "B";
    case BoxType::VertialBomb: return "V";
    case BoxType::Hammer: return "H";
    default: return "";
  }
}

}  // namespace

Color ArrangeBoxBoardView::BodyColor(const ArrangeBox& box) {
  switch (box.ArrangeBoxType()) {
    case BoxType::Color: return kBodies[static_cast<size_t>(box.BoxColor()) % kBodies.size()];
    case BoxType::SmallBomb: return Color::FromBytes(60, 60, 70);
    case BoxType::VertialBomb: return Color::FromBytes(40, 70, 110);
    default: return Color::FromBytes(150, 100, 60);
  }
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
    d.ring = K::Picture("selectLine", d.body->gameObject(), K::Box::Fill({-10, -10}), Color(1, 1, 1, 0.55f));
    d.rect = d.body->gameObject()->GetComponent<platform::ui::RectTransform>();
    if (!d.box->IsColor())
      K::Text("mark", d.body->gameObject(), K::Box::Fill(), {.size = 70, .color = Color::White()}, Letter(d.box->ArrangeBoxType()));
    else
      K::Text("face", d.body->gameObject(), K::Box::Fill(), {.size = 44, .color = Color(0, 0, 0, 0.55f)}, "o_o");
    d.body->gameObject()->SetActive(false);
    drawn_.push_back(d);
  }
}

void ArrangeBoxBoardView::Draw(Drawn& d) const {
  const ArrangeBox& box = *d.box;
  platform::GameObject* go = d.body->gameObject();
  if (!box.activeSelf()) {
    if (go->activeSelf()) go->SetActive(false);
    return;
  }
  if (!go->activeSelf()) go->SetActive(true);
  float scale = 1;
  Color body = BodyColor(box);
  if (!box.IsActive()) {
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
  for (Drawn& d : drawn_) Draw(d);
}

}  // namespace brisora
