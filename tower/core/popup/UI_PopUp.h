#pragma once
// Base of every tower dialog under the scene's popup controller. The controller drives it through
// three events: open, open with data (only dialogs that take data listen: TakesData()), close.
// Opening shows the object, fades the backdrop to 0.7 and scales the window to (1, 1, 1) in 0.2 s
// (OutBack); closing collapses the window along its axis (vertical (1, 0, 1), else (0, 1, 1)) with
// InBack and hides the object once the backdrop has faded out. Opening during that fade stops it,
// so the dialog stays shown. Every dialog is hidden after the scene's first frame.

#include <any>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class UI_PopUp : public platform::Behaviour<UI_PopUp> {
 public:
  using SendData = std::any;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kBackdropAlpha = 0.7f;

  platform::Event<> onOpenEvent;
  platform::Event<const SendData&> onOpenEventWithData;
  platform::Event<> onCloseEvent;
  platform::Weak<platform::GameObject> popUpTrans;       // the window; set in the scene
  platform::Weak<platform::ui::Image> popUpBackImage;    // the backdrop; set in the scene
  bool isVertical = true;
  std::string popUpId;
  bool isNowOpen = false;

  void Awake() override;
  void Start() override;

  virtual void OpenPopUp(const SendData& sendData);
  void OpenPopUpWithData(const SendData& sendData) { OpenPopUp(sendData); }
  virtual void ClosePopUp();
  // Dialogs that read data override this to listen to onOpenEventWithData.
  virtual bool TakesData() const { return false; }

  platform::Vector3 HiddenScale() const { return isVertical ? platform::Vector3{1, 0, 1} : platform::Vector3{0, 1, 1}; }

 private:
  void SetBackdropAlpha(float alpha);

  platform::Subscription openSub_, openDataSub_, closeSub_;
};

}  // namespace brisora
