#pragma once
// Where the avatars' profile photos come from: the hosted file storage (optionally looking in the
// device cache first) and the device cache of friends' photos. The backend's storage and cache
// answer (StorageProfilePhotos) unless another source is installed with Install (tests). Answers
// run on the main loop, later or at once; ids that are not safe keys are answered FAIL.

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "records/online/CallbackResult.h"

namespace platform {
class App;
}

namespace brisora {

class ProfilePhotoSource {
 public:
  using TexturePtr = std::shared_ptr<platform::render::Texture>;
  using Callback = std::function<void(CallbackResult, TexturePtr)>;

  virtual ~ProfilePhotoSource() = default;

  static ProfilePhotoSource& Of(platform::App& app);
  static void Install(platform::App& app, std::unique_ptr<ProfilePhotoSource> source);

  // The 256 px photo of `uid` from the storage; with `checkCache` the device cache first.
  virtual void Download(const std::string& uid, bool checkCache, Callback done) = 0;
  virtual void LoadCached(const std::string& uid, Callback done) = 0;
  virtual void SaveCached(const std::string& uid, TexturePtr texture) = 0;
};

}  // namespace brisora
