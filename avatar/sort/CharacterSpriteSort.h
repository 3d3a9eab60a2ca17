#pragma once
// Gives every renderer of one avatar rig its sorting layer and order, from the worn parts' flags
// and the pose flags. Renderers are found by object name under the rig root (the sorter's own
// object unless `root` is set); a renderer the rig does not have is skipped. A pass allocates
// nothing once the renderers are bound.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/avatar/CharacterDirectionType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {

class CharacterSpriteSort : public platform::Component {
 public:
  static constexpr const char* CHARACTER_SKIN_BACK_LAYER_NAME = "CHARACTER_SKIN_BACK_CODY";
  static constexpr const char* CHARACTER_SKIN_LAYER_NAME = "CHARACTER_SKIN";
  static constexpr const char* CHARACTER_CODY_LAYER_NAME = "CHARACTER_CODY";

  // The renderers a pass touches.
  enum class Slot : uint8_t {
    FrontHairSkin, FrontHairOther, BackHairSkin, BackHairOther,
    LeftEye, RightEye, LeftEyebrow, RightEyebrow, Mouth, Face,
    SkinHead, SkinNeck, SkinBody, SkinArmRightTop, SkinArmRightBottom, SkinArmLeftTop, SkinArmLeftBottom,
    SkinHip, SkinLegLeftTop, SkinLegLeftBottom, SkinLegRightTop, SkinLegRightBottom,
    InnerTorso, InnerRUpperarm, InnerRForearm, InnerLUpperarm, InnerLForearm,
    OuterTorso, OuterRUpperarm, OuterRForearm, OuterLUpperarm, OuterLForearm,
    PantHip, PantLThigh, PantLShin, PantRThigh, PantRShin,
    ShoesLThigh, ShoesLShin, ShoesRThigh, ShoesRShin,
    SocksLThigh, SocksLShin, SocksRThigh, SocksRShin,
    Skirt,
    AccEye, AccEar, AccMouth, AccNeck, AccFace, AccBackground,
    AccHandRight, AccHandLeft, AccHead, AccBodyFront, AccBodyBack,
    Count
  };
  static constexpr int kSlotCount = static_cast<int>(Slot::Count);
  // The six pictures of one arm and the eight of one leg.
  struct ArmSlots {
    Slot skinUp, skinFore, innerUp, innerFore, outerUp, outerFore;
  };
  struct LegSlots {
    Slot skinThigh, skinShin, pantThigh, pantShin, shoesThigh, shoesShin, socksThigh, socksShin;
  };

  // The object name of a slot's renderer in a view, e.g. "renderer_f_skirt_hip" or "layer_s_head".
  // The body accessory's back picture is "renderer_{v}_accessory_body_back".
  static std::string RendererName(Slot slot, CharacterDirectionType view);
  static bool IsRendererName(Slot slot, CharacterDirectionType view, std::string_view name);
  // The first renderer of that name at or under `root`, inactive objects included; null if none.
  static platform::render::SpriteRenderer* FindRenderer(platform::GameObject* root, Slot slot,
                                                        CharacterDirectionType view);

  // The rig's part-change events; Init subscribes to them once.
  struct PartEvents {
    platform::Event<bool>* accHeadChanged = nullptr;      // head accessory set: true = worn in front
    platform::Event<bool>* shirtTuckingChanged = nullptr;  // trousers set: true = shirt tucked in
    platform::Event<bool>* skirtTuckingChanged = nullptr;  // skirt set: true = skirt over the shirt
    platform::Event<bool>* skirtOuterChanged = nullptr;    // one-piece set: true = skirt over the outer
  };

  CharacterSpriteSort() = default;
  CharacterSpriteSort(const CharacterSpriteSort& o);
  ~CharacterSpriteSort() override = default;

  // The view whose renderer names are looked up.
  virtual CharacterDirectionType View() const = 0;

  // Where renderers are searched (null: this component's object). Rebinds on the next pass.
  void SetRoot(platform::GameObject* rigRoot);
  // Uses `renderer` for `slot` whatever its name; survives rebinding.
  void SetRenderer(Slot slot, platform::render::SpriteRenderer* renderer);
  platform::render::SpriteRenderer* GetRenderer(Slot slot);
  // Looks the renderers up again (after the rig created or replaced some).
  void Rebind();

  // Subscribes the handlers to the rig's part events; only the first call that brings events binds.
  void Init(const PartEvents& events);
  void Init() { Init(partEvents); }
  void OnChangedAccHeadSuffix(bool isFront);
  void OnChangedShirtTucking(bool isShirtTucking);
  void OnChangedSkirtShirtTucking(bool isSkirtTucking);
  void OnChangedSkirtOuterTucking(bool isSkirtTucking);
  void set_IsShirtTucking(bool value);
  // Clears the four flags the parts raise (head accessory in front, skirt over the shirt, skirt
  // over the outer top, shirt tucked in) without a pass: the rig does this before it dresses a
  // whole record, whose parts then raise what they draw. Pose flags stay.
  void ResetPartFlags();
  // The rig calls this after an animation has applied new values to the sorter.
  void OnDidApplyAnimationProperties() { Render(); }

  // One full pass.
  virtual void Render() = 0;
  virtual void SetSkirt(int skirtOrder);
  virtual void SetAcc();
  virtual void SetAccHead(std::string_view frontLayer, int frontOrder, std::string_view backLayer, int backOrder);
  virtual void SetAccBody(std::string_view frontLayer, int frontOrder, std::string_view backLayer, int backOrder);
  virtual void SetHair();
  virtual void SetFace();
  virtual void SetTorso(int skinTorso, int innerTorso, int outerTorso);
  virtual void SortRightArm(std::string_view skinUpLayer, std::string_view skinForeLayer, int skinUp, int skinFore,
                            std::string_view innerUpLayer, std::string_view innerForeLayer, int innerUp,
                            int innerFore, std::string_view outerUpLayer, std::string_view outerForeLayer,
                            int outerUp, int outerFore);
  virtual void SortLeftArm(std::string_view skinUpLayer, std::string_view skinForeLayer, int skinUp, int skinFore,
                           std::string_view innerUpLayer, std::string_view innerForeLayer, int innerUp,
                           int innerFore, std::string_view outerUpLayer, std::string_view outerForeLayer,
                           int outerUp, int outerFore);
  virtual void SetHip(int skinHipOrder, int pantHip);
  virtual void SortLeftLeg(int skinThigh, int skinShin, int pantThigh, int pantShin, int shoesThigh, int shoesShin,
                           int socksThigh, int socksShin);
  virtual void SortRightLeg(int skinThigh, int skinShin, int pantThigh, int pantShin, int shoesThigh, int shoesShin,
                            int socksThigh, int socksShin);
  virtual void SetRightLegSortingLayerName(std::string_view layerName);
  virtual void SetLeftLegSortingLayaerName(std::string_view layerName);

  void OnEnable() override;
  void RemapReferences(const platform::CloneMap& map) override;

  PartEvents partEvents;  // set by the rig before Init()
  bool isFrontHeadAcc = false;
  bool isSkirtShirtTucking = false;
  bool isSkirtOverOuter = false;
  bool isShirtTucking = false;
  bool isInit = false;

 protected:
  // Sets layer and order of one slot's renderer; a missing renderer is skipped.
  void Set(Slot slot, std::string_view layer, int order);
  void SetLayer(Slot slot, std::string_view layer);

 private:
  static void SetLayerOf(platform::render::SpriteRenderer& r, std::string_view layer);
  void SortArm(const ArmSlots& arm, std::string_view skinUpLayer, std::string_view skinForeLayer, int skinUp,
               int skinFore, std::string_view innerUpLayer, std::string_view innerForeLayer, int innerUp,
               int innerFore, std::string_view outerUpLayer, std::string_view outerForeLayer, int outerUp,
               int outerFore);
  void SortLeg(const LegSlots& leg, int skinThigh, int skinShin, int pantThigh, int pantShin, int shoesThigh,
               int shoesShin, int socksThigh, int socksShin);
  void SetLegLayer(const LegSlots& leg, std::string_view layerName);
  void EnsureBound();
  platform::render::SpriteRenderer* Renderer(Slot slot);

  platform::Weak<platform::GameObject> root_;
  std::array<platform::Weak<platform::render::SpriteRenderer>, kSlotCount> renderers_;
  std::bitset<kSlotCount> pinned_;  // set by SetRenderer
  std::bitset<kSlotCount> found_;   // found by name
  bool bound_ = false;
  platform::SubscriptionSet subscriptions_;
};

}  // namespace brisora
