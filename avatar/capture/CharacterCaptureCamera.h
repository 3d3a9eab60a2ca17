#pragma once
// Flat pictures of avatars: a hidden avatar and an off-screen camera. Each request dresses the
// avatar, renders once, waits a frame and copies the target into a new picture of the asked size;
// batches take one avatar per frame. A request that arrives while another runs is refused (it
// would dress the same avatar), so callers issue them one after another.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "avatar/pose/CharacterPoseData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

namespace brisora {

class CharacterDirection;
class CharacterPose;

class CharacterCaptureCamera : public platform::Behaviour<CharacterCaptureCamera> {
 public:
  using TexturePtr = std::shared_ptr<platform::render::Texture>;
  using Textures = std::vector<TexturePtr>;
  using TextureCallback = std::function<void(TexturePtr)>;
  using TexturesCallback = std::function<void(const Textures&)>;

  static constexpr int kSlotSize = 256;  // lobby slots and studio pose buttons
  static constexpr int kStudioWidth = 384, kStudioHeight = 512;
  static constexpr int kIconSize = 384;
  // Default framing of the whole avatar: camera height over the avatar's feet, half-height.
  static constexpr platform::Vector3 kDefaultCameraPos{0, 2.25f, -10};
  static constexpr float kDefaultOrthographicSize = 2.6f;

  platform::Weak<platform::render::Camera> renderCamera;
  platform::Weak<CharacterDirection> character;
  platform::Weak<CharacterPose> characterPose;
  Textures characterTextureList;
  bool isRunning = false;

  bool IsRunning() const { return isRunning; }

  // Renders every slot of the player when the slot portraits are empty, appending each; calls
  // back at once (rendering nothing) when portraits exist.
  void InitCaptureAll(std::function<void()> callBack, int textureSizeX, int textureSizeY);
  // Replaces portrait `selectIdx` with a picture of `codyData`.
  void UpdateCapture(CharacterData codyData, int selectIdx, std::function<void()> callBack, int textureSizeX,
                     int textureSizeY);
  // Replaces portrait `selectIdx` when it exists, else appends.
  void AddCapture(CharacterData codyData, int selectIdx, std::function<void()> callBack, int textureSizeX,
                  int textureSizeY);
  // One record in one pose.
  void LoadCapture(CharacterData codyData, CharacterPoseData cPose, TextureCallback callBack, int textureSizeX,
                   int textureSizeY);
  // The current outfit once per pose, pictures in pose order.
  void CapturePose(std::vector<CharacterPoseData> poseData, TexturesCallback callBack, int textureSizeX,
                   int textureSizeY);
  // Every record, pictures in record order.
  void CaptureInstanceCharacter(std::vector<CharacterData> datas, TexturesCallback callBack, int textureSizeX,
                                int textureSizeY);
  // A new picture of the size with `target`'s content scaled into it; null when nothing can be read.
  TexturePtr LoadTexture(platform::render::RenderTexture& target, int textureSizeX, int textureSizeY);
  // The same for any App's target (other off-screen renderers of avatars share it).
  static TexturePtr CopyTarget(platform::App& app, platform::render::RenderTexture& target, int textureSizeX,
                               int textureSizeY);
  // Renders `cam` into a target of the size (made when it has another), the avatar's hair at rest.
  static void Shoot(platform::render::Camera& cam, CharacterDirection* avatar, int width, int height);

  // The capture set under `parent`, placed far from every scene's view: a stage holding the
  // capture object (with its camera) and the hidden avatar with its pose driver, all inactive.
  static CharacterCaptureCamera* Build(platform::GameObject* parent = nullptr,
                                       const char* name = "CharacterCaptureCamera");

 private:
  enum class Store { Replace, ReplaceOrAppend };

  // Activates the capture object; false (with a warning) while a capture runs.
  bool Begin();
  void SetStage(bool active);
  void Dress(const CharacterData& record);
  void Pose(const CharacterPoseData& pose);
  // Draws the avatar into a target of the picture's size.
  void RenderOnce(int width, int height);
  TexturePtr ReadTarget(int width, int height);
  void StorePortrait(TexturePtr picture, int selectIdx, Store store, const std::function<void()>& callBack);

  // Item i: `prepare(i)`, render, next frame, `collect` the picture; then `finish`.
  platform::Routine Batch(int count, std::function<void(int)> prepare, std::function<void(TexturePtr)> collect,
                          std::function<void()> finish, int width, int height);
  platform::Routine Single(CharacterData record, std::optional<CharacterPoseData> pose, TextureCallback done,
                           int width, int height);
  void StartBatch(int count, std::function<void(int)> prepare, TexturesCallback callBack, int width, int height);
};

}  // namespace brisora
