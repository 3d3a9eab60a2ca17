#pragma once
// Base of the tower game's single-instance scene components. The registration step runs when the
// component starts (a derived class may run it earlier, from Awake): the first live component of a
// type takes the App's slot, a later one destroys itself (the component alone) and stays out.
// Nothing keeps the instance across scene loads; once it is destroyed the slot reads empty and the
// next component of the type to start takes it. Instance() neither searches nor creates.

#include "platform/core/App.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

namespace brisora {

// Logs the second copy that removes itself, so that a scene with two of one manager shows it.
void ReportDuplicateSingleton(const platform::Component& duplicate);

template <class T>
class L_Singletone : public platform::Behaviour<T> {
 public:
  static T* Instance() { return platform::App::CurrentSingleton<T>(); }

  void Start() override {
    if (!registrationRan_) RegisterInstance();
  }
  void OnDestroy() override { this->app().services().ReleaseSingleton(static_cast<T*>(this)); }

  // True while this component holds the slot.
  bool IsRegisteredInstance() const { return Instance() == static_cast<const T*>(this); }

 protected:
  // The registration step; an override runs this base step first and stops when it answers false.
  virtual bool RegisterInstance() {
    registrationRan_ = true;
    if (this->app().services().ClaimSingleton(static_cast<T*>(this))) return true;
    ReportDuplicateSingleton(*this);
    platform::Destroy(this);
    return false;
  }

 private:
  bool registrationRan_ = false;
};

}  // namespace brisora
