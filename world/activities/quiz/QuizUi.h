#pragma once
// The quiz window's building blocks: a screen panel with its title and close button, a text field
// on its own ground, an action button and a plain label, all in the window's look. Builders only.

#include <functional>
#include <string>

#include "app/widgets/UiKit.h"

namespace brisora {

class QuizUi {
 public:
  using GameObject = platform::GameObject;
  using Box = UiKit::Box;

  static constexpr platform::Color kAction{0.36f, 0.62f, 0.98f};
  static constexpr platform::Color kBar{0.98f, 0.72f, 0.25f};
  static constexpr float kScreenWidth = 960, kScreenHeight = 1400;

  // A hidden-by-caller white screen filling `parent`, titled by `titleKey`, with a close button.
  static GameObject* Screen(const std::string& name, GameObject* parent, const std::string& titleKey,
                            std::function<void()> close);
  static platform::ui::InputField* Field(const std::string& name, GameObject* parent, const Box& box);
  static platform::ui::Button* Action(const std::string& name, GameObject* parent, const Box& box,
                                      const std::string& text, std::function<void()> click,
                                      platform::Color color = kAction);
  static platform::ui::Label* Label(const std::string& name, GameObject* parent, const Box& box, float size = 40);
  // A horizontal fill bar growing from its left edge: its ground and the fill (returned), empty.
  static platform::ui::Image* Bar(const std::string& name, GameObject* parent, const Box& box,
                                  platform::Color fill = kBar, platform::Color ground = UiPalette::kInputField);
  // Fills the bar to `amount` (0 to 1); a flat picture shows it by its width.
  static void SetFill(platform::ui::Image& bar, float amount);
};

}  // namespace brisora
