/*
 * Moves a pooled object in and out of the picture and converts its placement to and from a record.
 * SetActive remembers the pool container that SetDisable later returns to, so the two calls belong
 * in pairs. Selection changes the sibling order as well as raising the shared event, which matters
 * to code restoring a saved order.
 */
#include "studio/objects/StudioObject.h"

#include <cmath>

#include "studio/objects/StudioSelection.h"
#include "platform/core/GameObject.h"

namespace brisora {

void StudioObject::OnPointerDown(platform::ui::PointerEventData&) { OnSelect(); }

void StudioObject::OnSelect() {
  transform().SetAsLastSibling();
  StudioSelection::Of(app()).selected.Invoke(this);
}

void StudioObject::Flip() {
  platform::Vector3 s = transform().localScale();
  s.x = -s.x;
  transform().set_localScale(s);
}

// Applies placement only; index and siblingIndex are left to the derived kinds and to the save
// code.
void StudioObject::SetData(const StudioObjectData& data) {
  transform().set_position({data.position.x, data.position.y, 0});
  SetZAngle(data.rotation.ZAngle());
  transform().set_localScale({data.scale.x, data.scale.y, 1});
}

// Kind and index keep their defaults here, so the caller fills them in.
StudioObjectData StudioObject::GetData() const {
  StudioObjectData data;
  const platform::Vector3 p = transform().position();
  const platform::Vector3 s = transform().localScale();
  data.position = {p.x, p.y};
  data.rotation = StudioQuaternionData::FromZAngle(ZAngle());
  data.scale = {s.x, s.y};
  data.siblingIndex = transform().GetSiblingIndex();
  return data;
}

void StudioObject::SetActive() {
  // Must start from the pool: a second call while in the picture would record the drawing layer as
  // the origin.
  platform::GameObject* pool = gameObject()->parent();
  originParent = pool;
  gameObject()->SetParent(pool ? pool->parent() : nullptr, true);
  transform().set_localPosition({0, 0, 0});
  gameObject()->SetActive(true);
}

void StudioObject::SetDisable() {
  gameObject()->SetParent(originParent.get(), true);
  // Listeners run while the object is still switched on and still has its scale and turn. The list
  // is cleared at the end, so a listener serves one stay in the picture.
  if (!DisableEvent.Empty()) DisableEvent.Invoke();
  transform().set_localScale({1, 1, 1});
  transform().set_localEulerAngles({0, 0, 0});
  gameObject()->SetActive(false);
  DisableEvent.Clear();
}

bool StudioObject::InPicture() const { return gameObject()->activeSelf(); }

uint64_t StudioObject::AddDisableListener(platform::Owner owner, std::function<void()> listener) {
  return DisableEvent.Add(std::move(owner), std::move(listener));
}

float StudioObject::ZAngle() const {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
  float e = std::fmod(transform().localEulerAngles().z, 360.0f);
  if (e < 0) e += 360.0f;
  return e;
}

void StudioObject::SetZAngle(float degrees) { transform().set_localEulerAngles({0, 0, degrees}); }

platform::Vector2 StudioObject::RectSize() const {
  if (platform::ui::RectTransform* r = raycastedRectTransform.get()) return r->size();
  return {};
}

}  // namespace brisora
