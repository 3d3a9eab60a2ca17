#pragma once
// The try-on: the player's selected outfit with one item worn, pictured by the avatar capture
// into `previewImage`. The player's own slot is not changed. Asked again while a picture is being
// taken, the latest item waits for its turn.

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/RawImage.h"
#include "records/avatar/CharacterData.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class CharacterCaptureCamera;

class GachaShopItemPreview : public platform::Behaviour<GachaShopItemPreview> {
 public:
  static constexpr int kWidth = 384, kHeight = 512;

  GachaShopItemPreview() = default;
  GachaShopItemPreview(const GachaShopItemPreview& o)
      : Behaviour(o), previewImage(o.previewImage), captureCamera(o.captureCamera) {}

  platform::Weak<platform::ui::RawImage> previewImage;     // scene
  platform::Weak<CharacterCaptureCamera> captureCamera;    // scene
  std::optional<CharacterData> previewData;                // the outfit shown (or being pictured)
  platform::Event<> OnPreviewChanged;                      // raised at each try-on

  void ShowPreview(const ItemData& itemData);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Routine Render(int request);
  platform::RoutineHandle rendering_;
  int request_ = 0;
};

}  // namespace brisora
