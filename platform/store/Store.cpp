#include "platform/store/Store.h"

#include "platform/device/ServiceOf.h"
#include "platform/store/SimStore.h"

namespace platform::store {

Store& Store::Instance() { return Of(App::Current()); }
Store& Store::Of(App& app) { return device::ServiceOf<Store, SimStore>(app); }

}  // namespace platform::store
