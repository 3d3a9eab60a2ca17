#pragma once
// File storage of the backend. (First version: the player's own profile picture attempt at start
// ends at once; the picture store and cache come with it.)

#include "platform/core/Behaviour.h"

namespace brisora {

class BackendStorageManager : public platform::Behaviour<BackendStorageManager> {
 public:
  bool isInit = false;

  void InitStorageMgr() {}
  void LoadInitData() { isInit = true; }
};

}  // namespace brisora
