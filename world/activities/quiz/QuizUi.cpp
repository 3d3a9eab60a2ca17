/*
 * Assembles the quiz window's widgets from UiKit parts, so that the screens share their sizes and
 * colours. Screen makes its close button through Action, and Bar sets its empty state through
 * SetFill, which callers use again later to move the bar.
 */
#include "world/activities/quiz/QuizUi.h"

#include <cctype>

#include "platform/core/GameObject.h"
#include "world/activities/quiz/QuizTexts.h"

namespace brisora {

using K = UiKit;
using P = UiPalette;

QuizUi::GameObject* QuizUi::Screen(const std::string& name, GameObject* parent, const std::string& titleKey,
                                   std::function<void()> close) {
  GameObject* screen = K::Image(name, parent, Box::Fill(), P::kWindow)->gameObject();
  K::Text("txtTitle", screen, Box::Pinned({0.5f, 1}, {760, 110}, {0, -70}),
          {.size = 52, .color = P::kInkTitle, .style = platform::ui::FontStyle::Bold, .shrinkTo = 30},
          QuizTexts::Text(titleKey));
  std::string closeName = "btnClose" + name;
  // "btnClose" has 8 letters, so index 8 is the first letter of `name`: "selectQuizPanel" gives
  // "btnCloseSelectQuizPanel". The cast is needed because toupper is undefined for negative char
  // values.
  closeName[8] = static_cast<char>(std::toupper(static_cast<unsigned char>(closeName[8])));
  Action(closeName, screen, Box::Pinned({1, 1}, {100, 100}, {-30, -30}), "", std::move(close),
         platform::Color{0.85f, 0.3f, 0.35f});
  return screen;
}

platform::ui::InputField* QuizUi::Field(const std::string& name, GameObject* parent, const Box& box) {
  platform::ui::InputField* field = K::Input(
      name, parent, box, {.size = 40, .color = P::kInk, .align = platform::ui::TextAnchor::MiddleLeft}, {24, 6});
  K::Paint(field->gameObject(), P::kInputField);
  return field;
}

platform::ui::Button* QuizUi::Action(const std::string& name, GameObject* parent, const Box& box,
                                     const std::string& text, std::function<void()> click, platform::Color color) {
  K::Caption caption{.text = text, .look = {.size = 40, .color = P::kCaptionLight, .shrinkTo = 24}};
  platform::ui::Button* button = K::Button(name, parent, box, color, caption);
  // With an empty `click` the button gets no listener here, and the caller can add one.
  if (click) button->onClick.Add(button, std::move(click));
  return button;
}

platform::ui::Label* QuizUi::Label(const std::string& name, GameObject* parent, const Box& box, float size) {
  return K::Text(name, parent, box, {.size = size, .color = P::kInk, .shrinkTo = 24});
}

platform::ui::Image* QuizUi::Bar(const std::string& name, GameObject* parent, const Box& box, platform::Color fill,
                                 platform::Color ground) {
  K::Picture(name + "Bg", parent, box, ground);
  Box left = box;
  // Moves the pivot to the left edge without moving the bar, so that scaling x later shrinks it
  // towards that edge. A 600 wide box at x 0 with pivot 0.5 becomes x -300 with pivot 0.
  left.pos.x -= left.pivot.x * left.size.x;
  left.pivot.x = 0;
  platform::ui::Image* bar = K::Picture(name, parent, left, fill);
  SetFill(*bar, 0);
  return bar;
}

void QuizUi::SetFill(platform::ui::Image& bar, float amount) {
  bar.set_fillAmount(amount);
  platform::Transform& t = bar.transform();
  const platform::Vector3 s = t.localScale();
  // Only x is scaled, to the fill the image now holds: 0.25 on a 600 wide bar shows 150.
  t.set_localScale({bar.fillAmount(), s.y, s.z});
}

}  // namespace brisora
