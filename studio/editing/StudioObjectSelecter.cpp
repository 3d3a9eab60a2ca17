/*
 * A left press raycasts the UI and holds the StudioObject found at or above the hit; until the
 * release, Update passes it to Edit each frame. Edit changes the object directly and then has the
 * selection frame fitted again. The held object need not be the selected one.
 */
#include "studio/editing/StudioObjectSelecter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace brisora {

void StudioObjectSelecter::OnEnable() {
  platform::input::Input& in = platform::input::Input::Of(app());
  // Saved before it is cleared, so that OnDisable can put the earlier setting back.
  wheelPinch_ = in.wheelPinch();
  in.set_wheelPinch(false);
}

void StudioObjectSelecter::OnDisable() { platform::input::Input::Of(app()).set_wheelPinch(wheelPinch_); }

void StudioObjectSelecter::Update() {
  const platform::input::Input& in = platform::input::Input::Of(app());
  if (in.GetMouseButtonDown(0)) {
    platform::GameObject* hit = platform::ui::EventSystem::Of(app()).RaycastUI(in.mousePosition());
    selectGraffitiObject = hit ? hit->GetComponentInParent<StudioObject>() : nullptr;
  }
  if (StudioObject* obj = selectGraffitiObject.get()) Edit(*obj);
  // Tested after Edit, so the frame of the release still applies its wheel and keys.
  if (in.GetMouseButtonUp(0)) selectGraffitiObject.Reset();
}

void StudioObjectSelecter::Edit(StudioObject& obj) {
  const platform::input::Input& in = platform::input::Input::Of(app());
  bool changed = false;
  if (const float wheel = in.mouseScrollDelta().y; wheel != 0) {
    const float add = wheel * platform::Time::deltaTime();
    platform::Vector3 s = obj.transform().localScale();
    obj.transform().set_localScale({s.x + add, s.y + add, s.z});
    changed = true;
  }
  // Q and E held together cancel to 0 and cause no refresh.
  const float turn = (in.GetKey(platform::input::Key::Q) ? kTurnPerFrame : 0) -
                     (in.GetKey(platform::input::Key::E) ? kTurnPerFrame : 0);
  if (turn != 0) {
    obj.SetZAngle(obj.ZAngle() + turn);
    changed = true;
  }
  StudioObjectScaler* scaler = studioObjectScaler.get();
  if (changed && scaler && scaler->Target() == &obj) scaler->Refresh();
}

}  // namespace brisora
