#pragma once
// The one off-screen renderer of player portraits: a two-view avatar rig turned to the front,
// far from every scene camera, and two cameras that draw it into render targets, the whole body
// (512 px) and the face (256 px). A render dresses the rig, waits a frame for it to settle,
// shoots both cameras, waits a frame and calls back; one render runs at a time (a second is refused).

#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "records/avatar/CharacterData.h"

namespace platform::render {
class Camera;
}

namespace brisora {

class CharacterDirection;
namespace world {
class Character;
}

class DisplayCharacter : public platform::Behaviour<DisplayCharacter> {
 public:
  using TexturePtr = std::shared_ptr<platform::render::Texture>;
  using PortraitCallback = std::function<void(TexturePtr whole, TexturePtr face)>;

  static constexpr int kWholeBodySize = 512, kFaceSize = 256;

  platform::Transform* tr = nullptr;
  platform::Weak<CharacterDirection> charDirection;
  platform::Weak<platform::render::Camera> wholeBodyCamera;
  platform::Weak<platform::render::Camera> faceCamera;

  // The renderer under `parent`, hidden, at its place off screen.
  static DisplayCharacter* Build(platform::GameObject* parent);

  void InitCharacterForInfo();
  // False (and no callback) while another render runs.
  bool UpdataDisplayCharacter(const world::Character& c, PortraitCallback callback);
  bool CaptureWholeBody(const CharacterData& cData, std::function<void(TexturePtr)> callback);
  bool IsRendering() const { return rendering_; }

 private:
  void Dress(const CharacterData& data);
  TexturePtr Shoot(platform::render::Camera* cam, int size);
  platform::Routine Render(CharacterData data, PortraitCallback callback, bool withFace);

  bool rendering_ = false;
};

}  // namespace brisora
