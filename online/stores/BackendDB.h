#pragma once
// The base of every hosted-database store: its type, its reference into the database and the
// loaded flag that the ordered load polls once per frame. Stores derive through
// platform::Behaviour<Store, BackendDB>.

#include "online/stores/BackendDBType.h"
#include "platform/cloud/DatabaseReference.h"
#include "platform/core/Component.h"

namespace brisora {

class BackendDB : public platform::Component {
 public:
  BackendDBType dbType = BackendDBType::COMMON;
  platform::cloud::DatabaseReference dbReference;
  bool loaded = false;

  // Base: the root of the default instance.
  virtual void InitBackendDB();
  virtual void LoadData() {}
  virtual bool CheckLoadedData() const { return loaded; }
  virtual void EnterHandleValueChanged() {}
  virtual void SignOut() {}
  // The day roll-over's chores of the store.
  virtual void NewDay() {}
};

}  // namespace brisora
