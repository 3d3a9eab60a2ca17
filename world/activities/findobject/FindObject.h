#pragma once
// A hideable object of the find-the-hidden-object game: its id ("FindObj" + its index in the
// manager's list), its picture in the world and the hint picture the hunt screen shows. Hidden
// until a hunt shows it at a hiding place, fading in over kFadeSeconds.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::render {
class Sprite;
class SpriteRenderer;
}  // namespace platform::render

namespace brisora {

class FindObjectHidePosition;

class FindObject : public platform::Behaviour<FindObject> {
 public:
  static constexpr float kFadeSeconds = 3.0f;

  platform::Weak<platform::GameObject> tr;
  std::string idx;
  std::shared_ptr<platform::render::Sprite> findObjectHintSprite;
  platform::Weak<platform::render::SpriteRenderer> spriteRdr;

  void InitFindObject(const std::string& _idx);
  // False hides the object; true shows it at `at` and fades it in.
  void ActiveFindObject(bool active, const FindObjectHidePosition* at = nullptr);
  bool shown() const;

 private:
  void SetAlpha(float a);
};

}  // namespace brisora
