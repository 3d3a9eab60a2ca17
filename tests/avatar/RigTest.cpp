/*
 * Tests how an avatar is built from a front and a side rig and how each rig turns item codes into
 * pictures, record fields and events. The fixture builds one avatar in a fresh app; tests dress
 * one rig or both through part items or a whole outfit record, then read sprite names, the rig's
 * own record and renderer state. Hair movement and bone position tests work on bare objects with a
 * harness of their own. The last tests draw the avatar without a window and check pixels, and
 * check how skinned hair and skirt vertices follow their bones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterAccHand.h"
#include "avatar/rig/CharacterAccHead.h"
#include "avatar/rig/CharacterBackHair.h"
#include "avatar/rig/CharacterBone.h"
#include "records/avatar/CharacterBonePos.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterEmoge.h"
#include "avatar/rig/CharacterEye.h"
#include "avatar/rig/CharacterFrontHair.h"
#include "avatar/rig/CharacterHairMovement.h"
#include "avatar/rig/CharacterInner.h"
#include "avatar/rig/CharacterOnepiece.h"
#include "avatar/rig/CharacterOuter.h"
#include "avatar/rig/CharacterOutline.h"
#include "avatar/rig/CharacterPant.h"
#include "avatar/rig/CharacterPart.h"
#include "avatar/rig/CharacterSkin.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/catalog/CharacterSpriteRenderDataContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedSpriteRenderer.h"
#include "platform/render/Texture.h"

namespace brisora {
namespace {

using CharacterCody::Character;
using Dir = CharacterDirectionType;
using Type = CharacterPartType;
using platform::GameObject;
using platform::render::SpriteRenderer;

// Returns "-" for a null renderer as well as for an empty one, which is how the tests below
// express that nothing is shown.
std::string Pic(const SpriteRenderer* r) { return r && r->sprite() ? r->sprite()->name() : "-"; }

class Rig : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &h_.AddApp();
    scope_ = std::make_unique<platform::App::Scope>(*app_);
    // Built without a parent object. The avatar, front and side pointers are plain observers and
    // the fixture never deletes them.
    avatar_ = CharacterDirection::Build(nullptr, "Avatar");
    front_ = avatar_->FrontCharacter();
    side_ = avatar_->SideCharacter();
  }
  // Applies `fn` to both rigs, as callers do.
  template <class F>
  void Both(F fn) {
    fn(*front_);
    fn(*side_);
  }

  platform::Harness h_;
  platform::App* app_ = nullptr;
  // Declared after the harness so that it is destroyed first, while the app it refers to still
  // exists.
  std::unique_ptr<platform::App::Scope> scope_;
  CharacterDirection* avatar_ = nullptr;
  Character* front_ = nullptr;
  Character* side_ = nullptr;
};

TEST_F(Rig, BuiltAvatarHasTwoCompleteRigsOneShown) {
  for (Character* rig : {front_, side_}) {
    // The letter marks the view in object names, so the same checks run for both rigs with names
    // such as bone_f_torso and bone_s_torso.
    const char v = rig == front_ ? 'f' : 's';
    ASSERT_NE(rig->CharacterBone(), nullptr);
    for (int i = 0; i < CharacterBone::kCount; ++i) {
      GameObject* bone = rig->CharacterBone()->Get(static_cast<CharacterBone::Index>(i));
      ASSERT_NE(bone, nullptr);
      std::string expected(CharacterBone::kNames[i]);
      // Bone names are stored as patterns with one '#' in place of the view letter. Each pattern
      // must contain it, as the result of find is used as an index unchecked.
      expected[expected.find('#')] = v;
      EXPECT_EQ(bone->name(), expected);
      EXPECT_TRUE(bone->IsChildOf(rig->gameObject()));
    }
    // Every layout row of the view has its renderer under the named bone.
    for (const auto& row : CharacterSpriteRenderDataContainer::Datas()) {
      // Subtracting 32 turns the ASCII lower-case letter into upper case, 'f' (102) into 'F' (70),
      // which is how the table writes its direction. Rows of the other view are skipped.
      if (row.direction != std::string(1, static_cast<char>(v - 32))) continue;
      GameObject* obj = CharacterPart::FindInTree(rig->gameObject(), row.name);
      ASSERT_NE(obj, nullptr) << row.name;
      ASSERT_NE(obj->GetComponent<SpriteRenderer>(), nullptr) << row.name;
      EXPECT_EQ(obj->parent()->name(), row.parent) << row.name;
    }
    // Renderers a part adds beyond the table (a wing's back picture) ride a bone, never the feet.
    for (const auto& child : rig->gameObject()->children())
      EXPECT_EQ(child->GetComponent<SpriteRenderer>(), nullptr) << child->name();
    GameObject* wingBack = CharacterPart::FindInTree(rig->gameObject(), std::string("renderer_") + v + "_accessory_body_back");
    ASSERT_NE(wingBack, nullptr);
    EXPECT_EQ(wingBack->parent()->name(), std::string("bone_") + v + "_torso");
    // Part types from 1 up to ACCESSORY_BACKGROUND each need a part object. SKIN is the exception
    // checked below: it has none and is reached through CharacterSkin() instead.
    for (int t = 1; t <= static_cast<int>(Type::ACCESSORY_BACKGROUND); ++t)
      EXPECT_NE(rig->GetCharacterPart(static_cast<Type>(t)), nullptr) << t;
    EXPECT_EQ(rig->GetCharacterPart(Type::SKIN), nullptr);
    EXPECT_NE(rig->CharacterSpriteSort(), nullptr);
    EXPECT_NE(rig->CharacterSkin()->Head(), nullptr);
  }
  EXPECT_TRUE(front_->gameObject()->activeSelf());
  EXPECT_FALSE(side_->gameObject()->activeSelf());
}

// Both avatars contain objects with the same names, so a lookup that left its own tree would hand
// one avatar the other's renderers. Dressing the second and checking the first would reveal that.
TEST_F(Rig, TwoAvatarsKeepTheirOwnRenderers) {
  CharacterDirection* other = CharacterDirection::Build(nullptr, "Other");
  Character* otherFront = other->FrontCharacter();
  EXPECT_TRUE(otherFront->CharacterEye()->LeftEye()->gameObject()->IsChildOf(otherFront->gameObject()));
  otherFront->SetPartItem(Type::HAIR_BACK, 130037);
  EXPECT_EQ(Pic(otherFront->CharacterBackHair()->HairSkin()), "130037_f_hair_back_colorable");
  EXPECT_NE(Pic(front_->CharacterBackHair()->HairSkin()), "130037_f_hair_back_colorable");
}

TEST_F(Rig, SetDirectionSwitchesViewAndRaisesEvent) {
  std::vector<Dir> seen;
  // Subscribed after Build, so only the explicit changes are recorded: S from SetDirection, then F
  // and S from the two toggles.
  auto sub = avatar_->OnChangeCharacterDirectionEvent.Subscribe([&](Dir d) { seen.push_back(d); });
  avatar_->SetDirection(Dir::S);
  EXPECT_FALSE(front_->gameObject()->activeSelf());
  EXPECT_TRUE(side_->gameObject()->activeSelf());
  EXPECT_EQ(avatar_->TargetCharacter(), side_);
  avatar_->Toggle();
  avatar_->Toggle();
  EXPECT_EQ(avatar_->NowDirection(), Dir::S);
  EXPECT_EQ(seen, (std::vector<Dir>{Dir::S, Dir::F, Dir::S}));
}

TEST_F(Rig, SetPartItemShowsTheViewsPicturesAndRaisesChange) {
  int changes = 0;
  // Only the front rig is watched. Both() dresses the side rig too, and the count of 1 below shows
  // that its change isn't reported here.
  auto sub = front_->OnCodyValueChagned.Subscribe([&] { ++changes; });
  Both([](Character& c) { c.SetPartItem(Type::HAIR_BACK, 130037); });
  EXPECT_EQ(Pic(front_->CharacterBackHair()->HairSkin()), "130037_f_hair_back_colorable");
  EXPECT_EQ(Pic(front_->CharacterBackHair()->HairOther()), "130037_f_hair_back_colored");
  EXPECT_EQ(Pic(side_->CharacterBackHair()->HairSkin()), "130037_s_hair_back_colorable");
  EXPECT_EQ(front_->Data().backHair, 130037);
  EXPECT_EQ(changes, 1);
  // Taking it off by the base code empties both layers.
  front_->SetPartItem(Type::HAIR_BACK, 130000);
  EXPECT_EQ(Pic(front_->CharacterBackHair()->HairSkin()), "-");
}

// The record is copied on the way in and never written back: changing the outfit afterwards
// doesn't reach the rig, and changing the rig doesn't reach the outfit.
TEST_F(Rig, DressedRigKeepsItsOwnCopyOfTheRecord) {
  CharacterData outfit;
  outfit.frontHair = 120001;
  front_->SetPartsData(outfit);
  outfit.frontHair = 120002;
  EXPECT_EQ(front_->Data().frontHair, 120001);
  front_->SetPartItem(Type::HAIR_FRONT, 120003);
  EXPECT_EQ(outfit.frontHair, 120002);
  // However often a rig is dressed, the sorter listens to each part event once.
  for (int i = 0; i < 100; ++i) front_->SetPartsData(outfit);
  EXPECT_EQ(front_->CharacterAccHead()->OnSetPartEvent.Count(), 1u);
  EXPECT_EQ(front_->CharacterPant()->OnSetHipEvent.Count(), 1u);
}

// A onepiece can't be worn with other tops or bottoms. Putting it on resets those four fields to
// their base codes, and putting a top on resets the onepiece in turn.
TEST_F(Rig, OnepieceReplacesTopsAndBottomsAndATopTakesItOff) {
  CharacterData outfit;
  outfit.inner = 210001;
  outfit.outer = 220001;
  outfit.pant = 230001;
  outfit.skirt = 240001;
  Both([&](Character& c) { c.SetPartsData(outfit); });
  Both([](Character& c) { c.SetPartItem(Type::ONEPIECE, 250001); });
  // A reference to the rig's live record, not a copy: the check for 250000 further down reads the
  // change made after this line.
  const CharacterData& d = front_->Data();
  EXPECT_EQ(d.onepiece, 250001);
  // Codes ending in 0000 are the base codes of their part and stand for nothing worn, so the
  // fields don't become 0.
  EXPECT_EQ(std::vector<int>({d.inner, d.outer, d.pant, d.skirt}), std::vector<int>({210000, 220000, 230000, 240000}));
  EXPECT_FALSE(front_->CharacterInner()->Renderer(0)->gameObject()->activeSelf());
  // A onepiece draws through the renderers of the parts it replaces: its hip on the pants, its
  // skirt on the skirt and its torso on the outer. The inner top's object is switched off instead.
  EXPECT_EQ(Pic(front_->CharacterPant()->Renderer(0)), "250001_f_onepiece_hip");
  EXPECT_EQ(Pic(front_->CharacterSkirt()->SkirtSpriteRenderer()), "250001_f_onepiece_skirt");
  EXPECT_EQ(Pic(side_->CharacterOuter()->Renderer(0)), "250001_s_onepiece_torso_front");

  front_->SetPartItem(Type::TOP_INNER, 210002);
  EXPECT_EQ(d.onepiece, 250000);
  // Taking the onepiece off has to switch the inner object back on; setting its sprite alone would
  // leave the new top invisible.
  EXPECT_TRUE(front_->CharacterInner()->Renderer(0)->gameObject()->activeSelf());
  EXPECT_EQ(Pic(front_->CharacterInner()->Renderer(0)), "210002_f_top_inner_torso");
  EXPECT_EQ(Pic(front_->CharacterPant()->Renderer(0)), "-");  // onepiece pictures cleared
}

TEST_F(Rig, PantsAndSkirtExcludeEachOther) {
  // Each case puts one item on a prepared outfit and lists the pants and skirt codes that should
  // remain. The rule isn't symmetric: a base skirt code leaves the pants, but a base pants code
  // still removes the skirt.
  struct Case {
    Type type;
    int code;
    int pant, skirt;
  } cases[] = {
      {Type::BOTTOM_SKIRT, 240000, 230001, 240000},  // taking a skirt off keeps the pants
      {Type::BOTTOM_SKIRT, 240002, 230000, 240002},
      {Type::BOTTOM_PANTS, 230000, 230000, 240000},  // any pants code removes the skirt
      {Type::BOTTOM_PANTS, 230002, 230002, 240000},
  };
  for (const Case& c : cases) {
    CharacterData outfit;
    outfit.pant = 230001;
    // Pants cases start with a skirt on, so there is something to remove, and skirt cases start
    // without one. Pants 230001 are worn at the start in all four.
    outfit.skirt = c.type == Type::BOTTOM_PANTS ? 240001 : 240000;
    front_->SetPartsData(outfit);
    front_->SetPartItem(c.type, c.code);
    EXPECT_EQ(front_->Data().pant, c.pant) << c.code;
    EXPECT_EQ(front_->Data().skirt, c.skirt) << c.code;
  }
}

TEST_F(Rig, EyeChoosesNormalOrEmotionPair) {
  // Codes 0 and 610000 both mean no emotion. Alone they leave the eye empty, and with a default
  // they show the default's normal picture. A real emotion such as 610017 wins over the default.
  struct Case {
    int code, defaultEye;
    const char* single;   // SetPart(code)
    const char* withDef;  // SetPart(code, defaultEye)
  } cases[] = {
      {140003, 140001, "140003_f_eye_normal_left", "140003_f_eye_normal_left"},
      {0, 140001, "-", "140001_f_eye_normal_left"},
      {610000, 140001, "-", "140001_f_eye_normal_left"},
      {610017, 140001, "610017_f_eye_emotion_left", "610017_f_eye_emotion_left"},
  };
  CharacterEye* eye = front_->CharacterEye();
  for (const Case& c : cases) {
    eye->SetPart(c.code);
    EXPECT_EQ(Pic(eye->LeftEye()), c.single) << c.code;
    // Runs right after the single form on the same eye, so it must also replace whatever that call
    // left behind.
    eye->SetPart(c.code, c.defaultEye);
    EXPECT_EQ(Pic(eye->LeftEye()), c.withDef) << c.code;
  }
  side_->CharacterEye()->SetPart(610017);
  EXPECT_EQ(Pic(side_->CharacterEye()->RightEye()), "610017_s_eye_emotion_right");
}

TEST_F(Rig, EmotionEyeIsStoredAndSurvivesRedraw) {
  front_->SetPartItem(Type::EYE, 140002);
  front_->SetPartItem(Type::EYE, 610017);
  // An emotion code passed as an EYE item goes into its own field and leaves the worn eye alone,
  // so the normal eye can come back later.
  EXPECT_EQ(front_->Data().emoticonIndex, 610017);
  EXPECT_EQ(front_->Data().eye, 140002);
  front_->MatchPartSpriteToData();
  EXPECT_EQ(Pic(front_->CharacterEye()->LeftEye()), "610017_f_eye_emotion_left");
  // Writing the record alone changes no picture. The redraw that follows reads it, finds no
  // emotion and falls back to the worn eye 140002.
  front_->Data().emoticonIndex = 0;
  front_->MatchPartSpriteToData();
  EXPECT_EQ(Pic(front_->CharacterEye()->LeftEye()), "140002_f_eye_normal_left");
}

TEST_F(Rig, HandAccessoriesGoToTheirPicturesHand) {
  int changes = 0;
  auto sub = front_->OnCodyValueChagned.Subscribe([&] { ++changes; });
  CharacterAccHand* hand = front_->CharacterAccHand();
  // No hand is named in the call: the item goes to the hand it has a picture for. That is why the
  // second item can join the first instead of replacing it.
  front_->SetPartItem(Type::ACCESSORY_HAND, 330001);  // left picture only
  front_->SetPartItem(Type::ACCESSORY_HAND, 330002);  // right picture only
  EXPECT_EQ(Pic(hand->LeftHand()), "330001_f_accessory_hand_left");
  EXPECT_EQ(Pic(hand->RightHand()), "330002_f_accessory_hand_right");
  front_->SetAccHand(330004, false);  // right-only item offered to the left: nothing changes
  EXPECT_EQ(front_->Data().acc_rightHand, 330002);
  // The base code given for one hand empties that hand only; the right one keeps 330002.
  front_->SetAccHand(330000, false);
  EXPECT_EQ(front_->Data().acc_leftHand, 330000);
  EXPECT_EQ(Pic(hand->LeftHand()), "-");
  EXPECT_EQ(Pic(hand->RightHand()), "330002_f_accessory_hand_right");
  // Through SetPartItem the base code names no hand and clears both, while SetAccHand above clears
  // just the one it is given.
  front_->SetPartItem(Type::ACCESSORY_HAND, 330000);
  EXPECT_EQ(Pic(hand->RightHand()), "-");
  EXPECT_EQ(front_->Data().acc_rightHand, 330000);
  // The five calls above raise five events in all, although the one with 330004 leaves the right
  // hand as it was.
  EXPECT_EQ(changes, 5);
}

TEST_F(Rig, HairTintGoesOnTheColorableLayerOnly) {
  const platform::Color red{1, 0, 0, 1};
  front_->SetPartItem(Type::HAIR_BACK, 130037);
  front_->SetBackHairColor(red);
  // Changing the item after tinting shows that the colour belongs to the layer and survives a new
  // hair picture.
  front_->SetPartItem(Type::HAIR_BACK, 130036);
  EXPECT_EQ(front_->CharacterBackHair()->HairSkin()->color(), red);
  EXPECT_EQ(front_->CharacterBackHair()->HairOther()->color(), platform::Color::White());
  EXPECT_EQ(front_->Data().backHairSkinColor.ToColor(), red);
}

TEST_F(Rig, SkinColourAndOutline) {
  CharacterSkin* skin = front_->CharacterSkin();
  front_->SetSkinColor(2);
  // A negative index returns the skin to white, undoing the colour set just before on every skin
  // renderer.
  front_->SetSkinColor(-1);
  for (int i = 0; i < CharacterSkin::kCount; ++i)
    EXPECT_EQ(skin->Get(static_cast<CharacterSkin::Index>(i))->color(), platform::Color::White());
  CharacterOutline* outline = front_->CharacterOutline();
  outline->SetOutlineMaterial();
  outline->SetOutlineOver();
  const auto outlined = outline->OutlinedRenderers();
  // The list has a fixed length of 34 and may contain null entries, so its size says nothing about
  // how many renderers really exist, and each entry is tested before use.
  ASSERT_EQ(outlined.size(), 34u);
  for (SpriteRenderer* r : outlined) {
    if (r) {
      EXPECT_EQ(r->sharedMaterial(), outline->outlineMaterial);
    }
  }
  EXPECT_FLOAT_EQ(outline->outlineMaterial->GetFloat("_CheckLength"), 0.004f);
  // The neck stays out of the outline and keeps no material of its own.
  EXPECT_EQ(skin->Neck()->sharedMaterial(), nullptr);
}

TEST_F(Rig, ExpressionShowsItsBubbleWhenTheRigHasOne) {
  front_->SetExpression(3);
  EXPECT_EQ(front_->Data().expressionIndex, 3);
  EXPECT_EQ(Pic(front_->CharacterEmoge()->emogeSpriteRenderer.get()), "studio_emoge_3");
  front_->SetExpression(0);
  EXPECT_EQ(Pic(front_->CharacterEmoge()->emogeSpriteRenderer.get()), "-");
  // A rig may lack the bubble renderer. SetExpression must accept that and still store the index.
  front_->CharacterEmoge()->emogeSpriteRenderer = nullptr;
  front_->SetExpression(4);  // no bubble: only the record changes
  EXPECT_EQ(front_->Data().expressionIndex, 4);
}

// Lower hair bones under a parent turned so that one step leaves them at `localZ`.
TEST(HairMovement, ClampsTheLowerBonesToTwentyDegrees) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  struct Case {
    // Angles are compared after wrapping to 0 to 360. A step that would leave the bone at -30 is
    // clamped to -20 and read as 340; one that leaves it at 10 or -10 is within the limit and
    // passes unchanged.
    float localZ, expected;
  } cases[] = {{25, 20}, {-30, 340}, {10, 10}, {-10, 350}};
  for (const Case& c : cases) {
    GameObject* head = GameObject::Create("head");
    auto* move = head->AddComponent<CharacterHairMovement>();
    // This is the world angle one step gives a bone that starts at world angle 0, about -17
    // degrees.
    const float world = CharacterHairMovement::NlerpZ(-90, 0, 0.8f);
    GameObject* parent = GameObject::Create("parent", head);
    // Parent and bone angles cancel out: (world - localZ) + (localZ - world) = 0. After the step
    // the bone's world angle is `world`, so its local angle is world - (world - localZ) = localZ,
    // exactly the value to be clamped.
    parent->transform().set_localEulerAngles({0, 0, world - c.localZ});
    GameObject* bones[3];
    for (GameObject*& b : bones) {
      b = GameObject::Create("bottom1", parent);
      b->transform().set_localEulerAngles({0, 0, c.localZ - world});  // world rotation 0
    }
    move->hairLeftBoneBottom1 = bones[0];
    move->hairRightBoneBottom1 = bones[1];
    move->centerBoneBottom1 = bones[2];
    move->Step();
    for (GameObject* b : bones)
      EXPECT_NEAR(CharacterBonePos::WrapAngle(b->transform().localEulerAngles().z), c.expected, 1e-3) << c.localZ;
  }
}

TEST(HairMovement, MirroredAvatarSwingsTheOtherWay) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  GameObject* head = GameObject::Create("head");
  // A negative x scale is how a mirrored avatar appears to the hair movement, and it must reverse
  // the sign of the sway.
  head->transform().set_localScale({-1, 1, 1});
  auto* move = head->AddComponent<CharacterHairMovement>();
  GameObject* bones[3];
  for (GameObject*& b : bones) b = GameObject::Create("bottom1", head);
  move->hairLeftBoneBottom1 = bones[0];
  move->hairRightBoneBottom1 = bones[1];
  move->centerBoneBottom1 = bones[2];
  move->Step();
  // A fifth of the way toward +90 (normalised, so a little less than 18 degrees).
  EXPECT_NEAR(bones[2]->transform().eulerAngles().z, -CharacterHairMovement::NlerpZ(-90, 0, 0.8f), 1e-3);
  // Rules out a match of two angles near zero: the bone has really moved, by about 17 degrees to
  // the positive side.
  EXPECT_GT(bones[2]->transform().eulerAngles().z, 15);
}

// Once the sway has reached its clamp, a step leaves every bone untouched (nothing redraws).
TEST(HairMovement, ASettledSwayChangesNoTransform) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  GameObject* head = GameObject::Create("head");
  auto* move = head->AddComponent<CharacterHairMovement>();
  GameObject* bones[3];
  // Every bone gets a parent of its own here.
  for (GameObject*& b : bones) b = GameObject::Create("bottom1", GameObject::Create("top", head));
  move->hairLeftBoneBottom1 = bones[0];
  move->hairRightBoneBottom1 = bones[1];
  move->centerBoneBottom1 = bones[2];
  // Moves the sway to its end in one call, so the single step below starts from a settled state.
  move->Settle();
  const float settled = bones[1]->transform().localEulerAngles().z;
  // The counter is static, so it covers every transform and not only the three bones. An equal
  // count means that the step wrote nothing at all, not even the same values again.
  const uint64_t before = platform::Transform::changes();
  move->Step();
  EXPECT_EQ(platform::Transform::changes(), before);
  EXPECT_EQ(bones[1]->transform().localEulerAngles().z, settled);
}

TEST(CharacterBonePos, StoresRotationsInZeroTo360) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  GameObject* bone = GameObject::Create("bone");
  CharacterBone::SetBonePos(bone, {{0.1f, 0.2f, 0}, {0, 0, -90}});
  CharacterBonePos pos;
  pos.SetPos(bone->transform());
  EXPECT_EQ(pos.pos, (platform::Vector3{0.1f, 0.2f, 0}));
  // The bone was set to -90 degrees, and the stored form is -90 + 360 = 270.
  EXPECT_FLOAT_EQ(pos.rotation.z, 270);
  EXPECT_EQ(CharacterPart::GetPartPosition(CharacterPart::PartRect::TOP, Dir::S), (platform::Vector2{0.02f, 1.335f}));
  EXPECT_EQ(CharacterPart::GetPartPosition(CharacterPart::PartRect::HAIR, Dir::S), (platform::Vector2{0.038f, 2.79f}));
}

// Renders a dressed avatar in both views; the figure covers head, body and feet.
TEST_F(Rig, RendersAFigureHeadless) {
  auto& renderer = platform::render::Renderer::Create(*app_, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(2.6f);
  cam->transform().set_localPosition({0, 2.2f, -10});
  // The pixel checks below take anything that isn't opaque black as part of the figure, so the
  // background has to be exactly this colour.
  cam->set_backgroundColor(platform::Color::Black());
  CharacterData outfit;
  outfit.frontHair = 120001;
  outfit.backHair = 130037;
  outfit.eye = 140003;
  outfit.eyebrow = 150001;
  outfit.mouth = 160001;
  outfit.inner = 210001;
  outfit.outer = 220001;
  outfit.pant = 230001;
  outfit.shoes = 260001;
  outfit.skinColorIndex = 1;
  Both([&](Character& c) { c.SetPartsData(outfit); });
  const char* dirEnv = std::getenv("BRISORA_RIG_SHOTS");
  const std::filesystem::path dir = dirEnv ? std::filesystem::path(dirEnv) : h_.NewTempDir();
  for (Dir view : {Dir::F, Dir::S}) {
    avatar_->SetDirection(view);
    h_.Step();
    const auto file = dir / (view == Dir::F ? "avatar_front.png" : "avatar_side.png");
    ASSERT_TRUE(renderer.Screenshot(file).ok());
    // Loading the saved file shows only that it is a readable picture. The pixels compared below
    // come from the renderer itself.
    auto png = platform::render::Texture::Load(file);
    ASSERT_TRUE(png.ok());
    // World points at the height of the head, the body and the feet. The last lies 0.1 to the
    // side, off the centre line.
    const platform::Vector3 points[] = {{0, 3.4f, 0}, {0, 2.4f, 0}, {0.1f, 0.2f, 0}};
    for (platform::Vector3 p : points) {
      // Converting through the camera keeps the points right if the picture size or the camera
      // placement changes.
      const platform::Vector3 s = cam->WorldToScreenPoint(p);
      auto px = renderer.ReadScreenPixels(platform::Rect{s.x, s.y, 1, 1});
      ASSERT_TRUE(px);
      EXPECT_NE(px->GetPixel(0, 0), (platform::render::Color32{0, 0, 0, 255})) << p.y;
    }
  }
}

namespace bent {

using platform::render::SkinnedSpriteRenderer;

// How far the top and the bottom rows of a skinned picture moved from their bind places.
struct RowMoves {
  // Each value is the largest distance any vertex of that row has moved, in the picture's local
  // units.
  float top = 0, bottom = 0;
};
// Finds the lowest and highest y among the bind vertices, then measures how far each vertex of
// those two rows is from its bind place. A bottom vertex shifted by (0.3, 0.4) gives bottom = 0.5.
// A null or unskinned renderer fails the test and returns zeros.
RowMoves Moves(SkinnedSpriteRenderer* r) {
  EXPECT_TRUE(r && r->Skin());
  if (!r || !r->Skin()) return {};
  const auto bind = r->bindVertices();
  const auto now = r->skinnedVertices();
  float lo = bind[0].local.y, hi = lo;
  for (const auto& v : bind) lo = std::min(lo, v.local.y), hi = std::max(hi, v.local.y);
  RowMoves m;
  for (size_t i = 0; i < bind.size(); ++i) {
    const float d = std::hypot(now[i].local.x - bind[i].local.x, now[i].local.y - bind[i].local.y);
    // Exact float comparison works here because hi and lo were copied from these same bind values.
    if (bind[i].local.y == hi) m.top = std::max(m.top, d);
    if (bind[i].local.y == lo) m.bottom = std::max(m.bottom, d);
  }
  return m;
}

// Gives null for a plain sprite renderer as well as for a null one, so callers check the result
// before using it.
SkinnedSpriteRenderer* Skinned(SpriteRenderer* r) { return dynamic_cast<SkinnedSpriteRenderer*>(r); }

}  // namespace bent

// Both hair layers and the skirt are skinned: the sway of the lower hair bones and a turned thigh
// move the lower ends of their pictures and leave the tops where they are.
TEST_F(Rig, HairAndSkirtPicturesBendWithTheirBones) {
  auto& renderer = platform::render::Renderer::Create(*app_, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(2.6f);
  cam->transform().set_localPosition({0, 2.2f, -10});
  cam->set_backgroundColor(platform::Color::Black());
  CharacterData outfit;
  outfit.frontHair = 120001;
  outfit.backHair = 130037;
  outfit.inner = 210001;
  outfit.skirt = 240001;
  outfit.shoes = 260001;
  Both([&](Character& c) { c.SetPartsData(outfit); });
  for (Character* rig : {front_, side_}) {
    SCOPED_TRACE(rig == front_ ? "front" : "side");
    // The nested loop fills `hair` as back skin, back other, front skin, front other. Indexes 0
    // and 2 used further down are therefore the two HairSkin layers.
    CharacterHair* hairs[] = {rig->CharacterBackHair(), rig->CharacterFrontHair()};
    std::vector<bent::SkinnedSpriteRenderer*> hair;
    for (CharacterHair* h : hairs)
      for (SpriteRenderer* r : {h->HairSkin(), h->HairOther()}) hair.push_back(bent::Skinned(r));
    bent::SkinnedSpriteRenderer* skirt = bent::Skinned(rig->CharacterSkirt()->SkirtSpriteRenderer());
    for (auto* r : hair) ASSERT_TRUE(r && r->bound());
    ASSERT_TRUE(skirt && skirt->bound());
    // Before anything is turned the vertices must lie on their bind places; otherwise the
    // distances measured later would include an offset that no bone caused.
    for (auto* r : hair) EXPECT_LT(bent::Moves(r).bottom, 1e-4f) << "the rest pose is the bind pose";

    rig->CharacterBone()->BoneHead()->GetComponent<CharacterHairMovement>()->Settle();
    rig->CharacterBone()->BoneLThigh()->transform().set_localEulerAngles({0, 0, 30});
    // Has to come after the thigh is turned, as it carries that turn over to the skirt. No harness
    // step runs between here and the measurement, so it is called directly.
    rig->CharacterSkirt()->UpdateSkirtBone();
    for (auto* r : {hair[0], hair[2], skirt}) {
      const bent::RowMoves m = bent::Moves(r);
      // The tops must stay within 0.0001 of their bind places while the bottoms move by more than
      // 0.15, so a picture shifted as a whole fails just as one that didn't move does.
      EXPECT_LT(m.top, 1e-4f) << r->gameObject()->name();
      EXPECT_GT(m.bottom, 0.15f) << r->gameObject()->name();
    }
  }
  // A picture to look at: the front view with the settled sway and the turned thigh.
  avatar_->SetDirection(Dir::F);
  front_->CharacterBone()->BoneLThigh()->transform().set_localEulerAngles({0, 0, 30});
  front_->CharacterBone()->BoneRThigh()->transform().set_localEulerAngles({0, 0, -20});
  h_.Step();
  front_->CharacterSkirt()->UpdateSkirtBone();
  h_.Step();
  // The picture is saved only when a folder is named, and no check above depends on it.
  if (const char* dirEnv = std::getenv("BRISORA_RIG_SHOTS")) {
    EXPECT_TRUE(renderer.Screenshot(std::filesystem::path(dirEnv) / "avatar_bent.png").ok());
  }
}

}  // namespace
}  // namespace brisora
