/*
 * Finds a rig's renderers by object name and writes sorting layers and orders to them. The first
 * setter of a pass calls EnsureBound, which fills a table with one renderer per slot, and later
 * passes reuse that table until the root changes or a found renderer is destroyed. Slots set by
 * hand are pinned and kept out of the search. Part events reach the handlers bound by Init, each
 * of which stores a flag and calls Render, where the view's sorter chooses orders and calls the
 * setters here.
 */
#include "avatar/sort/CharacterSpriteSort.h"

#include <utility>

#include "records/avatar/FrontSortData.h"
#include "platform/core/GameObject.h"

namespace brisora {

using platform::GameObject;
using platform::render::SpriteRenderer;

namespace {

using Slot = CharacterSpriteSort::Slot;

// Renderer object names by slot; '#' stands for the view letter.
constexpr std::array<std::string_view, CharacterSpriteSort::kSlotCount> kNames = {
    "renderer_#_front_hair_skin_head", "renderer_#_front_hair_head",
    "renderer_#_back_hair_skin_head",  "renderer_#_back_hair_head",
    "renderer_#_eye_left_head",        "renderer_#_eye_right_head",
    "renderer_#_eyebrow_left_head",    "renderer_#_eyebrow_right_head",
    "renderer_#_mouth_head",           "renderer_#_face_head",
    "layer_#_head",                    "layer_#_neck",
    "layer_#_torso",                   "layer_#_r_upperarm",
    "layer_#_r_forearm",               "layer_#_l_upperarm",
    "layer_#_l_forearm",               "layer_#_hip",
    "layer_#_l_thigh",                 "layer_#_l_shin",
    "layer_#_r_thigh",                 "layer_#_r_shin",
    "renderer_#_inner_torso",          "renderer_#_inner_r_upperarm",
    "renderer_#_inner_r_forearm",      "renderer_#_inner_l_upperarm",
    "renderer_#_inner_l_forearm",      "renderer_#_outer_torso",
    "renderer_#_outer_r_upperarm",     "renderer_#_outer_r_forearm",
    "renderer_#_outer_l_upperarm",     "renderer_#_outer_l_forearm",
    "renderer_#_pant_hip",             "renderer_#_pant_l_thigh",
    "renderer_#_pant_l_shin",          "renderer_#_pant_r_thigh",
    "renderer_#_pant_r_shin",          "renderer_#_shoes_l_thigh",
    "renderer_#_shoes_l_shin",         "renderer_#_shoes_r_thigh",
    "renderer_#_shoes_r_shin",         "renderer_#_socks_l_thigh",
    "renderer_#_socks_l_shin",         "renderer_#_socks_r_thigh",
    "renderer_#_socks_r_shin",         "renderer_#_skirt_hip",
    "renderer_#_accessory_eye",        "renderer_#_accessory_ear",
    "renderer_#_accessory_mouth",      "renderer_#_accessory_neck",
    "renderer_#_accessory_face",       "renderer_#_accessory_background",
    "renderer_#_acc_hand_r_hand",      "renderer_#_acc_hand_l_hand",
    "renderer_#_acc_head_head",        "renderer_#_accessory_body",
    "renderer_#_accessory_body_back",
};

// Every view except S is given the front letter.
constexpr char ViewLetter(CharacterDirectionType view) { return view == CharacterDirectionType::S ? 's' : 'f'; }

// The name table and the renderer, pin and found tables share this index, so kNames must list its
// names in the order of the Slot values.
constexpr size_t Index(Slot s) { return static_cast<size_t>(s); }

// Visits a node before its children, which decides who wins when two objects carry the same name.
// The visitor cannot stop the walk.
template <class F>
void ForEachObject(GameObject* node, const F& visit) {
  visit(node);
  for (const auto& child : node->children()) ForEachObject(child.get(), visit);
}

}  // namespace

// For example, the pattern "renderer_#_skirt_hip" becomes "renderer_s_skirt_hip" in view S and
// "renderer_f_skirt_hip" in view F.
std::string CharacterSpriteSort::RendererName(Slot slot, CharacterDirectionType view) {
  std::string name(kNames[Index(slot)]);
  for (char& c : name)
    if (c == '#') c = ViewLetter(view);
  return name;
}

// Compares against the pattern in place, because Rebind asks this for many slots on each node and
// building a string each time would be wasteful. The lengths must agree since '#' stands for
// exactly one letter: "layer_f_hip" fits "layer_#_hip" in view F but fails in view S at index 6.
bool CharacterSpriteSort::IsRendererName(Slot slot, CharacterDirectionType view, std::string_view name) {
  const std::string_view pattern = kNames[Index(slot)];
  if (name.size() != pattern.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (name[i] != (pattern[i] == '#' ? ViewLetter(view) : pattern[i])) return false;
  return true;
}

// Searches depth first without using a sorter's table, so it also serves callers that have no
// sorter. An object with the right name but no SpriteRenderer does not end the search; its
// children and siblings are still tried.
SpriteRenderer* CharacterSpriteSort::FindRenderer(GameObject* root, Slot slot, CharacterDirectionType view) {
  if (!root) return nullptr;
  if (IsRendererName(slot, view, root->name()))
    if (auto* r = root->GetComponent<SpriteRenderer>()) return r;
  for (const auto& child : root->children())
    if (auto* r = FindRenderer(child.get(), slot, view)) return r;
  return nullptr;
}

// root_ and the pinned renderers are taken over as the source holds them, and RemapReferences then
// translates them through the clone map.
CharacterSpriteSort::CharacterSpriteSort(const CharacterSpriteSort& o)
    : Component(o),
      isFrontHeadAcc(o.isFrontHeadAcc),
      isSkirtShirtTucking(o.isSkirtShirtTucking),
      isSkirtOverOuter(o.isSkirtOverOuter),
      isShirtTucking(o.isShirtTucking),
      root_(o.root_),
      pinned_(o.pinned_) {
  // The copy's rig brings its own events and renderers; only explicit choices carry over.
  for (int i = 0; i < kSlotCount; ++i)
    if (pinned_[i]) renderers_[i] = o.renderers_[i];
}

// Slots that are not pinned need no mapping, as the copy left them out and Rebind finds them by
// name.
void CharacterSpriteSort::RemapReferences(const platform::CloneMap& map) {
  root_ = map.Map(root_.get());
  for (int i = 0; i < kSlotCount; ++i)
    if (pinned_[i]) renderers_[i] = map.Map(renderers_[i].get());
}

// Clearing bound_ makes the next EnsureBound search the new tree. Until then the table still holds
// the renderers of the old one.
void CharacterSpriteSort::SetRoot(GameObject* rigRoot) {
  root_ = rigRoot;
  bound_ = false;
}

// A renderer given here is pinned, so Rebind neither clears nor replaces it. Passing null lifts
// the pin and leaves the slot to the next Rebind.
void CharacterSpriteSort::SetRenderer(Slot slot, SpriteRenderer* renderer) {
  renderers_[Index(slot)] = renderer;
  pinned_[Index(slot)] = renderer != nullptr;
}

// Binding comes first because Renderer by itself searches again only for a slot that was found
// before.
SpriteRenderer* CharacterSpriteSort::GetRenderer(Slot slot) {
  EnsureBound();
  return Renderer(slot);
}

// Fills the slots that are not pinned in a single walk of the tree, instead of one search per
// slot.
void CharacterSpriteSort::Rebind() {
  GameObject* top = root_ ? root_.get() : gameObject();
  found_.reset();
  // Emptied before the walk so that a part which has left the rig does not keep its old renderer.
  for (int i = 0; i < kSlotCount; ++i)
    if (!pinned_[i]) renderers_[i] = nullptr;
  if (!top) return;
  const CharacterDirectionType view = View();
  ForEachObject(top, [&](GameObject* node) {
    auto* renderer = node->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    for (int i = 0; i < kSlotCount; ++i) {
      // A slot already found is passed over, so the first object met with a given name keeps it
      // and later namesakes are ignored.
      if (pinned_[i] || found_[i] || !IsRendererName(static_cast<Slot>(i), view, node->name())) continue;
      renderers_[i] = renderer;
      found_[i] = true;
      // The names in the table all differ, so a node can fill one slot at most and the remaining
      // ones need no check.
      return;
    }
  });
  // With nothing found yet (the rig is not assembled), look again on the next pass.
  bound_ = found_.any() || pinned_.any();
}

void CharacterSpriteSort::EnsureBound() {
  if (!bound_) Rebind();
}

// Returns the slot's renderer or null. The found_ test separates a renderer that was lost from one
// the rig did not have at the last search: without it, a rig with no skirt would be walked again
// at every request for the skirt.
SpriteRenderer* CharacterSpriteSort::Renderer(Slot slot) {
  const size_t i = Index(slot);
  SpriteRenderer* r = renderers_[i].get();
  if (!r && found_[i]) {  // destroyed: the rig may have made a new one of that name
    Rebind();
    r = renderers_[i].get();
  }
  return r;
}

// Subscribes to the events that are given and skips null ones. isInit is set only once an event
// has been bound, so a call with no events leaves a later call free to do the work. After one is
// bound, further calls return at once, so the events to follow must all come in the same call.
void CharacterSpriteSort::Init(const PartEvents& events) {
  if (isInit) return;
  const std::pair<platform::Event<bool>*, void (CharacterSpriteSort::*)(bool)> bindings[] = {
      {events.accHeadChanged, &CharacterSpriteSort::OnChangedAccHeadSuffix},
      {events.shirtTuckingChanged, &CharacterSpriteSort::OnChangedShirtTucking},
      {events.skirtTuckingChanged, &CharacterSpriteSort::OnChangedSkirtShirtTucking},
      {events.skirtOuterChanged, &CharacterSpriteSort::OnChangedSkirtOuterTucking},
  };
  for (const auto& [event, handler] : bindings) {
    if (!event) continue;
    // The handler is captured by value because the bindings table is gone when Init returns.
    subscriptions_.Add(event->Subscribe(this, [this, handler](bool value) { (this->*handler)(value); }));
    isInit = true;
  }
}

// As in the other handlers, the flag is stored before Render, since the pass reads it; here
// SetAccHead does.
void CharacterSpriteSort::OnChangedAccHeadSuffix(bool isFront) {
  isFrontHeadAcc = isFront;
  Render();
}

void CharacterSpriteSort::OnChangedShirtTucking(bool value) {
  isShirtTucking = value;
  Render();
}

// This flag concerns the skirt's own order, while isShirtTucking concerns the pants; the front
// view reads them separately.
void CharacterSpriteSort::OnChangedSkirtShirtTucking(bool isSkirtTucking) {
  isSkirtShirtTucking = isSkirtTucking;
  Render();
}

// In the front view this flag outranks isSkirtShirtTucking.
void CharacterSpriteSort::OnChangedSkirtOuterTucking(bool isSkirtTucking) {
  isSkirtOverOuter = isSkirtTucking;
  Render();
}

// Goes through the event handler, so setting the flag by hand re-sorts the rig just as the event
// does.
void CharacterSpriteSort::set_IsShirtTucking(bool value) { OnChangedShirtTucking(value); }

// Does not re-sort: the renderers keep their orders until the next Render.
void CharacterSpriteSort::ResetPartFlags() {
  isFrontHeadAcc = false;
  isSkirtShirtTucking = false;
  isSkirtOverOuter = false;
  isShirtTucking = false;
}

// A full pass on enabling applies the current flags without waiting for an event.
void CharacterSpriteSort::OnEnable() { Render(); }

// Does nothing for a slot without a renderer, so setters can name parts that a rig lacks. It does
// not bind by itself, which is why the setters call EnsureBound first.
void CharacterSpriteSort::Set(Slot slot, std::string_view layer, int order) {
  SpriteRenderer* r = Renderer(slot);
  if (!r) return;
  SetLayerOf(*r, layer);
  r->set_sortingOrder(order);
}

// Leaves the order alone, unlike Set.
void CharacterSpriteSort::SetLayer(Slot slot, std::string_view layer) {
  if (SpriteRenderer* r = Renderer(slot)) SetLayerOf(*r, layer);
}

void CharacterSpriteSort::SetLayerOf(SpriteRenderer& r, std::string_view layer) {
  // Only a real change builds a string: a repeated pass allocates nothing.
  if (r.sortingLayerName() != layer) r.set_sortingLayerName(std::string(layer));
}

// The caller chooses the order from the tucking flags; the layer is the same in each case.
void CharacterSpriteSort::SetSkirt(int skirtOrder) {
  EnsureBound();
  Set(Slot::Skirt, CHARACTER_CODY_LAYER_NAME, skirtOrder);
}

void CharacterSpriteSort::SetAcc() {
  EnsureBound();
  // These five share one order here, whereas CharacterAccSpriteSort gives each its own.
  for (Slot s : {Slot::AccEye, Slot::AccEar, Slot::AccMouth, Slot::AccNeck, Slot::AccFace})
    Set(s, CHARACTER_CODY_LAYER_NAME, FrontSortData::ACC_SORTING_ORDER);
  Set(Slot::AccHandRight, CHARACTER_CODY_LAYER_NAME, FrontSortData::ACC_HAND_SORTING_ORDER);
  Set(Slot::AccHandLeft, CHARACTER_CODY_LAYER_NAME, FrontSortData::ACC_HAND_SORTING_ORDER);
  // The background goes on the back layer, apart from the other accessories set here.
  Set(Slot::AccBackground, CHARACTER_SKIN_BACK_LAYER_NAME, FrontSortData::BACKGROUND_ACC_SORTING_ORDER);
}

// The head accessory has a single renderer, so isFrontHeadAcc moves it between the two places,
// changing layer and order together.
void CharacterSpriteSort::SetAccHead(std::string_view frontLayer, int frontOrder, std::string_view backLayer,
                                     int backOrder) {
  EnsureBound();
  if (isFrontHeadAcc)
    Set(Slot::AccHead, frontLayer, frontOrder);
  else
    Set(Slot::AccHead, backLayer, backOrder);
}

// The body accessory has a renderer for each side, so both are placed on each call and no flag is
// consulted.
void CharacterSpriteSort::SetAccBody(std::string_view frontLayer, int frontOrder, std::string_view backLayer,
                                     int backOrder) {
  EnsureBound();
  Set(Slot::AccBodyFront, frontLayer, frontOrder);
  Set(Slot::AccBodyBack, backLayer, backOrder);
}

// The layer separates front hair from back hair, and the order separates the two pictures within
// each.
void CharacterSpriteSort::SetHair() {
  EnsureBound();
  Set(Slot::FrontHairSkin, CHARACTER_CODY_LAYER_NAME, FrontSortData::FRONT_HAIR_COLORABLE_SORTING_ORDER);
  Set(Slot::FrontHairOther, CHARACTER_CODY_LAYER_NAME, FrontSortData::FRONT_HAIR_COLORED_SORTING_ORDER);
  Set(Slot::BackHairSkin, CHARACTER_SKIN_BACK_LAYER_NAME, FrontSortData::BACK_HAIR_COLORABLE_SORTING_ORDER);
  Set(Slot::BackHairOther, CHARACTER_SKIN_BACK_LAYER_NAME, FrontSortData::BACK_HAIR_COLORED_SORTING_ORDER);
}

// Left and right share an order for the eyes and again for the eyebrows.
void CharacterSpriteSort::SetFace() {
  EnsureBound();
  Set(Slot::LeftEye, CHARACTER_CODY_LAYER_NAME, FrontSortData::FACE_EYE_SORTING_ORDER);
  Set(Slot::RightEye, CHARACTER_CODY_LAYER_NAME, FrontSortData::FACE_EYE_SORTING_ORDER);
  Set(Slot::LeftEyebrow, CHARACTER_CODY_LAYER_NAME, FrontSortData::FACE_EYEBROW_SORTING_ORDER);
  Set(Slot::RightEyebrow, CHARACTER_CODY_LAYER_NAME, FrontSortData::FACE_EYEBROW_SORTING_ORDER);
  Set(Slot::Mouth, CHARACTER_CODY_LAYER_NAME, FrontSortData::FACE_MOUTH_SORTING_ORDER);
  Set(Slot::Face, CHARACTER_CODY_LAYER_NAME, FrontSortData::FACE_FACE_SORTING_ORDER);
}

// Head and neck have fixed orders; a view can vary only the three torso pictures.
void CharacterSpriteSort::SetTorso(int skinTorso, int innerTorso, int outerTorso) {
  EnsureBound();
  Set(Slot::SkinHead, CHARACTER_CODY_LAYER_NAME, FrontSortData::SKIN_HEAD_SORTING_ORDER);
  Set(Slot::SkinNeck, CHARACTER_CODY_LAYER_NAME, FrontSortData::SKIN_NECK_SORTING_ORDER);
  Set(Slot::SkinBody, CHARACTER_CODY_LAYER_NAME, skinTorso);
  Set(Slot::InnerTorso, CHARACTER_CODY_LAYER_NAME, innerTorso);
  Set(Slot::OuterTorso, CHARACTER_CODY_LAYER_NAME, outerTorso);
}

// Arguments come in three groups, skin, inner and outer, each as upper layer, forearm layer, upper
// order, forearm order. Neighbours have the same type, so a swapped pair still compiles.
void CharacterSpriteSort::SortArm(const ArmSlots& arm, std::string_view skinUpLayer, std::string_view skinForeLayer,
                                  int skinUp, int skinFore, std::string_view innerUpLayer,
                                  std::string_view innerForeLayer, int innerUp, int innerFore,
                                  std::string_view outerUpLayer, std::string_view outerForeLayer, int outerUp,
                                  int outerFore) {
  EnsureBound();
  Set(arm.skinUp, skinUpLayer, skinUp);
  Set(arm.skinFore, skinForeLayer, skinFore);
  Set(arm.innerUp, innerUpLayer, innerUp);
  Set(arm.innerFore, innerForeLayer, innerFore);
  Set(arm.outerUp, outerUpLayer, outerUp);
  Set(arm.outerFore, outerForeLayer, outerFore);
}

namespace {
// Values are matched to the fields by position: upper arm before forearm, for skin, then inner,
// then outer.
constexpr CharacterSpriteSort::ArmSlots kRightArm{Slot::SkinArmRightTop, Slot::SkinArmRightBottom,
                                                  Slot::InnerRUpperarm,  Slot::InnerRForearm,
                                                  Slot::OuterRUpperarm,  Slot::OuterRForearm};
constexpr CharacterSpriteSort::ArmSlots kLeftArm{Slot::SkinArmLeftTop, Slot::SkinArmLeftBottom,
                                                 Slot::InnerLUpperarm, Slot::InnerLForearm,
                                                 Slot::OuterLUpperarm, Slot::OuterLForearm};
// Thigh before shin, for skin, pant, shoes and socks in turn. A slot out of place would give one
// picture another's order.
constexpr CharacterSpriteSort::LegSlots kLeftLeg{Slot::SkinLegLeftTop, Slot::SkinLegLeftBottom, Slot::PantLThigh,
                                                 Slot::PantLShin,      Slot::ShoesLThigh,       Slot::ShoesLShin,
                                                 Slot::SocksLThigh,    Slot::SocksLShin};
constexpr CharacterSpriteSort::LegSlots kRightLeg{Slot::SkinLegRightTop, Slot::SkinLegRightBottom, Slot::PantRThigh,
                                                  Slot::PantRShin,       Slot::ShoesRThigh,        Slot::ShoesRShin,
                                                  Slot::SocksRThigh,     Slot::SocksRShin};
}  // namespace

// Fixes the slots to the right arm; SortArm does the work for both sides.
void CharacterSpriteSort::SortRightArm(std::string_view skinUpLayer, std::string_view skinForeLayer, int skinUp,
                                       int skinFore, std::string_view innerUpLayer, std::string_view innerForeLayer,
                                       int innerUp, int innerFore, std::string_view outerUpLayer,
                                       std::string_view outerForeLayer, int outerUp, int outerFore) {
  SortArm(kRightArm, skinUpLayer, skinForeLayer, skinUp, skinFore, innerUpLayer, innerForeLayer, innerUp, innerFore,
          outerUpLayer, outerForeLayer, outerUp, outerFore);
}

// Takes its arguments in the same order as SortRightArm, which lets the front sorter pick either
// one through a member pointer.
void CharacterSpriteSort::SortLeftArm(std::string_view skinUpLayer, std::string_view skinForeLayer, int skinUp,
                                      int skinFore, std::string_view innerUpLayer, std::string_view innerForeLayer,
                                      int innerUp, int innerFore, std::string_view outerUpLayer,
                                      std::string_view outerForeLayer, int outerUp, int outerFore) {
  SortArm(kLeftArm, skinUpLayer, skinForeLayer, skinUp, skinFore, innerUpLayer, innerForeLayer, innerUp, innerFore,
          outerUpLayer, outerForeLayer, outerUp, outerFore);
}

// The skirt also hangs at the hip but is placed by SetSkirt.
void CharacterSpriteSort::SetHip(int skinHipOrder, int pantHip) {
  EnsureBound();
  Set(Slot::SkinHip, CHARACTER_CODY_LAYER_NAME, skinHipOrder);
  Set(Slot::PantHip, CHARACTER_CODY_LAYER_NAME, pantHip);
}

// Eight plain integers follow the leg, thigh before shin for skin, pant, shoes and socks, so the
// compiler cannot catch a wrong sequence. Each picture is also put back on the
// CHARACTER_CODY_LAYER_NAME layer, which undoes an earlier SetLegLayer.
void CharacterSpriteSort::SortLeg(const LegSlots& leg, int skinThigh, int skinShin, int pantThigh, int pantShin,
                                  int shoesThigh, int shoesShin, int socksThigh, int socksShin) {
  EnsureBound();
  Set(leg.skinThigh, CHARACTER_CODY_LAYER_NAME, skinThigh);
  Set(leg.skinShin, CHARACTER_CODY_LAYER_NAME, skinShin);
  Set(leg.pantThigh, CHARACTER_CODY_LAYER_NAME, pantThigh);
  Set(leg.pantShin, CHARACTER_CODY_LAYER_NAME, pantShin);
  Set(leg.shoesThigh, CHARACTER_CODY_LAYER_NAME, shoesThigh);
  Set(leg.shoesShin, CHARACTER_CODY_LAYER_NAME, shoesShin);
  Set(leg.socksThigh, CHARACTER_CODY_LAYER_NAME, socksThigh);
  Set(leg.socksShin, CHARACTER_CODY_LAYER_NAME, socksShin);
}

// Same argument sequence as SortLeg, with the left leg's slots filled in.
void CharacterSpriteSort::SortLeftLeg(int skinThigh, int skinShin, int pantThigh, int pantShin, int shoesThigh,
                                      int shoesShin, int socksThigh, int socksShin) {
  SortLeg(kLeftLeg, skinThigh, skinShin, pantThigh, pantShin, shoesThigh, shoesShin, socksThigh, socksShin);
}

void CharacterSpriteSort::SortRightLeg(int skinThigh, int skinShin, int pantThigh, int pantShin, int shoesThigh,
                                       int shoesShin, int socksThigh, int socksShin) {
  SortLeg(kRightLeg, skinThigh, skinShin, pantThigh, pantShin, shoesThigh, shoesShin, socksThigh, socksShin);
}

// Moves all eight pictures of a leg to another layer and keeps their orders, so their stacking
// within the leg is unchanged. The hip pictures are not part of a leg and stay where they are.
void CharacterSpriteSort::SetLegLayer(const LegSlots& leg, std::string_view layerName) {
  EnsureBound();
  for (Slot s : {leg.skinThigh, leg.skinShin, leg.socksThigh, leg.socksShin, leg.shoesThigh, leg.shoesShin,
                 leg.pantShin, leg.pantThigh})
    SetLayer(s, layerName);
}

// Has to follow SortRightLeg in a pass, because that call sets the layer again.
void CharacterSpriteSort::SetRightLegSortingLayerName(std::string_view layerName) { SetLegLayer(kRightLeg, layerName); }

// The same holds here with SortLeftLeg.
void CharacterSpriteSort::SetLeftLegSortingLayaerName(std::string_view layerName) { SetLegLayer(kLeftLeg, layerName); }

}  // namespace brisora
