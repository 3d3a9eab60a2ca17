#pragma once
// The emblem catalogue of the current App, loaded when its instance is first used, and the
// player's owned emblems (special items of kind emblem, key = the code as text, value = the code).

#include <memory>

#include "avatar/catalog/SubPartsSetting.h"
#include "records/avatar/SubPartsType.h"
#include "platform/render/Sprite.h"

namespace brisora {

class SubPartsLoader {
 public:
  static constexpr const char* kResource = "Setting/SubPartsSetting";

  // A missing or unreadable setting is logged and gives an empty catalogue.
  SubPartsLoader();
  static SubPartsLoader& Instance();

  const SubPartsSetting& Setting() const { return subPartsSetting; }
  // The entry of `code` for that kind; null when there is none.
  const SubPartsInfo* GetSubParts(SubPartsType type, int code) const;
  // The first emblem entry of `code`; null when there is none.
  const SubPartsInfo* GetEmblemParts(int code) const;
  // Records the emblem as owned by the player.
  void SaveEmblemParts(int code) const;
  // The owned emblem of the highest order (the earlier one on a tie, order at least 0); null when
  // the player owns none that the catalogue knows.
  const SubPartsInfo* GetUserEmblemParts() const;
  // Item code of GetUserEmblemParts, 0 for none (what a room publishes).
  int GetUserEmblemCode() const;
  // The thumbnail picture of an entry; null when the atlas lacks it.
  std::shared_ptr<platform::render::Sprite> GetThumbnail(const SubPartsInfo& info) const;

 private:
  SubPartsSetting subPartsSetting;
};

}  // namespace brisora
