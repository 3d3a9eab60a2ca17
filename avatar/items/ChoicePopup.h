#pragma once
// The two-button question: a title, a text and two labelled buttons, each running its own action.
// It only shows and relays: texts come translated, and closing after a choice is the caller's
// business (the usual right action is Close itself). Opening again replaces texts and actions.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brisora {

class ChoicePopup : public platform::Behaviour<ChoicePopup> {
 public:
  using Action = std::function<void()>;

  ChoicePopup() = default;
  ChoicePopup(const ChoicePopup& o);

  platform::Weak<platform::ui::Label> titleText;        // scene
  platform::Weak<platform::ui::Label> scriptText;       // scene
  platform::Weak<platform::ui::Label> leftButtonText;   // scene
  platform::Weak<platform::ui::Label> rightButtonText;  // scene
  platform::Weak<platform::ui::Button> leftButton;      // scene
  platform::Weak<platform::ui::Button> rightButton;     // scene
  Action OnLeftButtonCallback;
  Action OnRightButtonCallback;

  platform::ui::Button* LeftButton() const { return leftButton.get(); }
  platform::ui::Button* RightButton() const { return rightButton.get(); }
  bool isOpen() const;

  virtual void Open(const std::string& title, const std::string& script, const std::string& left,
                    const std::string& right, Action leftCallback, Action rightCallback);
  void Close();
  void OnClickLeft() { Click(OnLeftButtonCallback); }
  void OnClickRight() { Click(OnRightButtonCallback); }

  // Binds the two buttons' taps; popups derived from this one that override Awake call it.
  void Awake() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  static void PlayClick();
  void Click(const Action& action);

  platform::SubscriptionSet taps_;
};

}  // namespace brisora
