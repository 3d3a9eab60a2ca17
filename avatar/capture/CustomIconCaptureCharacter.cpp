/*
 * Shows and hides pieces of one avatar rig so that an icon contains the wanted part and little
 * else. SetCaptureMode picks a preset by part type; each preset is a row of flags that Apply
 * passes to the SetActive methods. Skin pieces are switched through their objects, worn parts
 * through their own render methods. State stays on the rig between calls, so whatever a preset
 * leaves alone carries over from before.
 */
#include "avatar/capture/CustomIconCaptureCharacter.h"

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterBackHair.h"
#include "avatar/rig/CharacterEye.h"
#include "avatar/rig/CharacterEyebrow.h"
#include "avatar/rig/CharacterFace.h"
#include "avatar/rig/CharacterFrontHair.h"
#include "avatar/rig/CharacterInner.h"
#include "avatar/rig/CharacterMouth.h"
#include "avatar/rig/CharacterOuter.h"
#include "avatar/rig/CharacterPant.h"
#include "avatar/rig/CharacterShoes.h"
#include "avatar/rig/CharacterSkin.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/rig/CharacterSocks.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {

using Skin = CharacterSkin;

// A skin piece the rig lacks is skipped.
void Show(platform::render::SpriteRenderer* r, bool active) {
  if (r) r->gameObject()->SetActive(active);
}

// Without a rig or a skin this does nothing, so the presets can run before a character is
// assigned.
void ShowSkin(const CharacterCody::Character* rig, std::initializer_list<Skin::Index> pieces, bool active) {
  if (Skin* skin = rig ? rig->CharacterSkin() : nullptr)
    for (Skin::Index i : pieces) Show(skin->Get(i), active);
}

// Uses the part's own render switch, not its object's active state, so one call covers whatever
// renderers the part manages.
void ShowPart(CharacterPart* part, bool active) {
  if (!part) return;
  if (active) part->ActiveRender();
  else part->DisableRender();
}

// An empty optional means "do not touch", which differs from false, "hide".
constexpr std::optional<bool> kAsBefore{};

}  // namespace

void CustomIconCaptureCharacter::SetActiveSkinHead(bool active) { ShowSkin(character.get(), {Skin::HEAD}, active); }

// Covers the upper skin and also both top garments. Apply relies on this order: it calls
// SetActiveInner and SetActiveOuter afterwards to set the garments separately from the skin.
void CustomIconCaptureCharacter::SetActiveTop(bool active) {
  ShowSkin(character.get(),
           {Skin::NECK, Skin::BODY, Skin::ARM_LEFT_TOP, Skin::ARM_LEFT_BOTTOM, Skin::ARM_RIGHT_TOP, Skin::ARM_RIGHT_BOTTOM},
           active);
  SetActiveInner(active);
  SetActiveOuter(active);
}

void CustomIconCaptureCharacter::SetActiveInner(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterInner(), active);
}

void CustomIconCaptureCharacter::SetActiveOuter(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterOuter(), active);
}

// Switches skin alone; unlike SetActiveTop it leaves the garments to SetActivePant and
// SetActiveSkirt.
void CustomIconCaptureCharacter::SetActiveBottom(bool active) {
  ShowSkin(character.get(),
           {Skin::HIP, Skin::LEG_LEFT_TOP, Skin::LEG_LEFT_BOTTOM, Skin::LEG_RIGHT_TOP, Skin::LEG_RIGHT_BOTTOM}, active);
}

void CustomIconCaptureCharacter::SetActivePant(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterPant(), active);
}

void CustomIconCaptureCharacter::SetActiveSocks(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterSocks(), active);
}

void CustomIconCaptureCharacter::SetActiveShoes(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterShoes(), active);
}

void CustomIconCaptureCharacter::SetActiveFrontHair(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterFrontHair(), active);
}

void CustomIconCaptureCharacter::SetActiveBackHair(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterBackHair(), active);
}

void CustomIconCaptureCharacter::SetActiveEye(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterEye(), active);
}

void CustomIconCaptureCharacter::SetActiveEyebrow(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterEyebrow(), active);
}

void CustomIconCaptureCharacter::SetActiveMouth(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterMouth(), active);
}

void CustomIconCaptureCharacter::SetActiveFace(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterFace(), active);
}

void CustomIconCaptureCharacter::SetActiveSkirt(bool active) {
  if (auto* rig = character.get()) ShowPart(rig->CharacterSkirt(), active);
}

// Applies the flags in a fixed order, since later calls override earlier ones: `top` sets skin and
// garments together, then `inner` and `outer` correct the garments. The skirt is not touched here.
void CustomIconCaptureCharacter::Apply(const Visibility& v) {
  SetActiveSkinHead(v.head);
  SetActiveFrontHair(v.frontHair);
  SetActiveBackHair(v.backHair);
  SetActiveTop(v.top);
  // Can only add the body piece. True with `top` false shows the body without neck and arms; false
  // leaves the piece as `top` set it, so it does not hide it.
  if (v.skinBody) ShowSkin(character.get(), {Skin::BODY}, true);
  SetActiveInner(v.inner);
  SetActiveOuter(v.outer);
  SetActiveBottom(v.bottom);
  SetActivePant(v.pant);
  // Without a value the socks keep the state of the previous mode; the shoes below work the same
  // way.
  if (v.socks) SetActiveSocks(*v.socks);
  if (v.shoes) SetActiveShoes(*v.shoes);
  SetActiveEye(v.eye);
  SetActiveEyebrow(v.eyebrow);
  SetActiveMouth(v.mouth);
  SetActiveFace(v.face);
}

// head, front hair, back hair, skin top, skin body piece, inner, outer, skin bottom, trousers,
// socks, shoes, eyes, eyebrows, mouth, face
void CustomIconCaptureCharacter::CaptureFrontHair() {
  // Besides head and hair it shows the body piece and the lower skin, so long front hair falls
  // over a figure, not over empty space.
  Apply({true, true, false, false, true, false, false, true, false, kAsBefore, kAsBefore, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureBackHair() {
  Apply({true, false, true, false, false, false, false, false, false, kAsBefore, kAsBefore, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureEye() {
  // The face presets from here to CaptureFace differ in one flag each: the bare head stays as the
  // backdrop and one feature is drawn on it.
  Apply({true, false, false, false, false, false, false, false, false, kAsBefore, kAsBefore, true, false, false, false});
}
void CustomIconCaptureCharacter::CaptureEyebrow() {
  Apply({true, false, false, false, false, false, false, false, false, kAsBefore, kAsBefore, false, true, false, false});
}
void CustomIconCaptureCharacter::CaptureMouth() {
  Apply({true, false, false, false, false, false, false, false, false, kAsBefore, kAsBefore, false, false, true, false});
}
void CustomIconCaptureCharacter::CaptureFace() {
  Apply({true, false, false, false, false, false, false, false, false, kAsBefore, kAsBefore, false, false, false, true});
}
void CustomIconCaptureCharacter::CaptureTopInner() {
  // Garment presets hide the skin too, so the icon shows the clothing alone.
  Apply({false, false, false, false, false, true, false, false, false, kAsBefore, kAsBefore, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureTopOuter() {
  Apply({false, false, false, false, false, false, true, false, false, kAsBefore, kAsBefore, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureBottmPant() {
  Apply({false, false, false, false, false, false, false, false, true, kAsBefore, kAsBefore, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureBottomSkirt() {
  // All given flags are off because Apply has none for the skirt; it stays as SetActiveSkirt or
  // the rig last left it.
  Apply({false, false, false, false, false, false, false, false, false, kAsBefore, kAsBefore, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureOnePiece() {
  // Inner, outer and trousers are shown together, as a one-piece may draw through all three. Socks
  // and shoes are hidden explicitly instead of being left as before.
  Apply({false, false, false, false, false, true, true, false, true, false, false, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureBottomShoes() {
  // Shoes and socks get explicit values here and in the socks preset, so each hides the other.
  Apply({false, false, false, false, false, false, false, false, false, false, true, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureBottomSocks() {
  Apply({false, false, false, false, false, false, false, false, false, true, false, false, false, false, false});
}
void CustomIconCaptureCharacter::CaptureACC() {
  // Accessories are shown on a bare figure: `top` true first turns on skin and garments, then
  // `inner` and `outer` false take the garments off again. The body piece stays visible although
  // its own flag is false.
  Apply({true, false, false, true, false, false, false, true, false, false, false, false, false, false, false});
}

// Types without a preset of their own, the accessories and SKIN among them, fall to CaptureACC.
// Choose the mode before rendering, as it changes the rig and draws nothing itself.
void CustomIconCaptureCharacter::SetCaptureMode(CharacterPartType type) {
  using T = CharacterPartType;
  switch (type) {
    case T::HAIR_FRONT: return CaptureFrontHair();
    case T::HAIR_BACK: return CaptureBackHair();
    case T::EYE: return CaptureEye();
    case T::EYEBROW: return CaptureEyebrow();
    case T::MOUTH: return CaptureMouth();
    case T::FACE: return CaptureFace();
    case T::TOP_INNER: return CaptureTopInner();
    case T::TOP_OUTER: return CaptureTopOuter();
    case T::BOTTOM_PANTS: return CaptureBottmPant();
    case T::BOTTOM_SKIRT: return CaptureBottomSkirt();
    case T::ONEPIECE: return CaptureOnePiece();
    case T::SHOES: return CaptureBottomShoes();
    case T::SOCKS: return CaptureBottomSocks();
    default: return CaptureACC();
  }
}

}  // namespace brisora
