#pragma once
// A bus listener: one object and one of its handlers, bound without allocation. Two listeners are
// equal when they name the same object and the same handler, so a freshly made listener removes
// the earlier registration. When the object is a scene object, the listener also keeps its life
// token and is skipped once the object is destroyed (its owner should have removed it).
//
//   bus->AddListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(this));                 // this->OnEvent(...)
//   bus->RemoveListener(EVENT_TYPE::USE_ITEM, OnEvent::Bind<&Panel::OnItem>(this));

#include <memory>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "tower/core/events/EVENT_TYPE.h"
#include "tower/core/events/EventParam.h"

namespace brisora {

class OnEvent {
 public:
  using Sender = const platform::Component*;

  template <auto Method, class C>
  static OnEvent Bind(C* object) {
    OnEvent e;
    e.object_ = object;
    e.call_ = &Trampoline<Method, C>;
    if constexpr (std::is_base_of_v<platform::Object, C>) e.life_ = object->life();
    return e;
  }
  // The conventional handler, C::OnEvent(EVENT_TYPE, Sender, const EventParam&).
  template <class C>
  static OnEvent Of(C* object) {
    return Bind<&C::OnEvent, C>(object);
  }

  void operator()(EVENT_TYPE type, Sender sender, const EventParam& param) const {
    if (!life_ || (life_->alive && !life_->destroyed)) call_(object_, type, sender, param);
  }
  bool operator==(const OnEvent& o) const { return object_ == o.object_ && call_ == o.call_; }
  bool bound() const { return call_ != nullptr; }

 private:
  using Call = void (*)(void*, EVENT_TYPE, Sender, const EventParam&);

  template <auto Method, class C>
  static void Trampoline(void* object, EVENT_TYPE type, Sender sender, const EventParam& param) {
    (static_cast<C*>(object)->*Method)(type, sender, param);
  }

  void* object_ = nullptr;
  Call call_ = nullptr;
  std::shared_ptr<platform::ObjectLife> life_;
};

}  // namespace brisora
