#pragma once
// Another player's tower, in the tower lobby: LoadOtherTower(uid, name) reads that player's tower
// record (the caller has shown the loading panel), then loads the scene "OtherTower" on top of the
// lobby; once loaded, the loading panel fades out and the lobby's fade image in (0.5 s), and at its
// end the view's read-only tower is built from a copy of the record, the lobby's
// `controlActiveObjects` hide, the view shows the name and `onShown` runs (the sky turns to Day and
// Clear). BackToLobby fades the view out, unloads it, shows again exactly the objects it hid, fades
// the lobby's image out and runs `onBack`.
// A record that is missing, unreadable or malformed (TowerRecordCheck and the floor numbers) is
// refused: the loading panel closes and "SimpleNotice" says so; nothing is built. While one tower
// is read or shown, another request is ignored.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "tower/building/other/OtherTowerSource.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/records/TowerData.h"

namespace brisora {

class S_OtherTowerController : public L_Singletone<S_OtherTowerController> {
 public:
  static constexpr const char* kScene = "OtherTower";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr const char* kMissingKey = "tower_other_tower_missing";
  static constexpr const char* kRefusedKey = "tower_other_tower_refused";

  std::vector<platform::Weak<platform::GameObject>> controlActiveObjects;
  std::string userName;
  platform::Weak<platform::ui::Image> fadeImage;  // the lobby's
  std::unique_ptr<OtherTowerSource> source;       // the backend's when none is set
  std::shared_ptr<platform::render::Material> roomMaterial;  // the view's rooms share the lobby's
  std::function<void()> onShown, onBack;

  // Registers the view's scene when the App has none of that name.
  void Awake() override;

  void LoadOtherTower(const std::string& uid, const std::string& name);
  void LoadOthersTowerData(const OtherTowerSnapshot& snapshot);
  void BackToLobby();
  bool isBusy() const { return busy_; }
  bool isShowing() const { return shown_; }

  // Reads a record's JSON into `out`; empty when it can be built, else why not.
  static std::string ReadRecord(std::string_view rawJson, TowerData& out);

 private:
  platform::Routine LoadOtherTowerScene(TowerData record);
  platform::Routine UnloadOtherTowerScene();
  void Refuse(const char* key);
  void FadeLobby(bool isActive, std::function<void()> done);

  std::vector<platform::Weak<platform::GameObject>> hidden_;
  bool busy_ = false, shown_ = false, closing_ = false;
};

}  // namespace brisora
