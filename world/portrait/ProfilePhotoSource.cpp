/*
 * Keeps one photo source per App among the App's services, so callers of Of share it until Install
 * replaces it.
 */
#include "world/portrait/ProfilePhotoSource.h"

#include "platform/core/App.h"
#include "world/portrait/StorageProfilePhotos.h"

namespace brisora {

namespace {

// The App's installed source; the backend's unless another was installed.
struct ProfilePhotoSlot : platform::Service {
  std::unique_ptr<ProfilePhotoSource> source;
};

}  // namespace

ProfilePhotoSource& ProfilePhotoSource::Of(platform::App& app) {
  auto& slot = app.services().GetOrCreate<ProfilePhotoSlot>();
  // Made on first use, so a source installed earlier is kept; after installing null the backend's
  // comes back here.
  if (!slot.source) slot.source = std::make_unique<StorageProfilePhotos>();
  return *slot.source;
}

void ProfilePhotoSource::Install(platform::App& app, std::unique_ptr<ProfilePhotoSource> source) {
  app.services().GetOrCreate<ProfilePhotoSlot>().source = std::move(source);
}

}  // namespace brisora
