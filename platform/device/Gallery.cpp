#include "platform/device/Gallery.h"

#include "platform/device/ServiceOf.h"
#include "platform/device/SimGallery.h"

namespace platform::device {

Gallery& Gallery::Instance() { return Of(App::Current()); }
Gallery& Gallery::Of(App& app) { return ServiceOf<Gallery, SimGallery>(app); }

}  // namespace platform::device
