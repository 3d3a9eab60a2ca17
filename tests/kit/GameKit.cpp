/*
 * Connects the online layer first, then builds the persistent services under the root.
 */
#include "tests/kit/GameKit.h"

#include "avatar/services/PersistentServices.h"

namespace testkit {

void BuildGameServices(platform::GameObject* root) {
  brisora::PersistentServices::ConnectOnline();
  brisora::PersistentServices::Build(root);
}

}  // namespace testkit
