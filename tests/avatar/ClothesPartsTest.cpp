/*
 * Checks that the clothing parts of an avatar rig pick their pictures by item code and report the
 * choice through events. The Clothes fixture fills the atlases with a short list of sprite names,
 * so a name left out plays the part of missing art. Tests call SetPart on a single part to see its
 * pictures and events, or SetPartItem and SetPartsData on the rig to see how parts affect each
 * other and the sorter's flags and orders. The last test stands apart and builds its own app with
 * an item catalogue and a particle template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterAccBackground.h"
#include "avatar/rig/CharacterAccBody.h"
#include "avatar/rig/CharacterAccEar.h"
#include "avatar/rig/CharacterAccHand.h"
#include "avatar/rig/CharacterAccHead.h"
#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterInner.h"
#include "avatar/rig/CharacterOnepiece.h"
#include "avatar/rig/CharacterOuter.h"
#include "avatar/rig/CharacterPant.h"
#include "avatar/rig/CharacterShoes.h"
#include "records/avatar/CharacterSkinData.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/sort/CharacterSpriteSort.h"
#include "avatar/rig/CodyParticleLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"

namespace brisora {
namespace {

using CharacterCody::Character;
using platform::GameObject;
using platform::render::SpriteAtlas;
using platform::render::SpriteRenderer;

// Gives "-" for a null renderer as well as for one without a sprite, so a test that cares which it
// is must check the pointer too, as the shoes test does.
std::string Pic(const SpriteRenderer* r) { return r && r->sprite() ? r->sprite()->name() : "-"; }

// Entries get a name and nothing else, which is enough because the tests compare sprites by name.
std::shared_ptr<SpriteAtlas> AtlasOf(const char* name, const std::vector<std::string>& sprites) {
  std::vector<SpriteAtlas::Entry> entries;
  for (const std::string& s : sprites) entries.push_back({.name = s});
  return std::make_shared<SpriteAtlas>(name, std::move(entries));
}

// A full avatar whose atlases hold only the pictures below.
class Clothes : public ::testing::Test {
 protected:
  // The scope is opened before the avatar is built, since Build is given no app, and it stays open
  // for the whole test. That is why the tests can call the parts directly.
  void SetUp() override {
    app_ = &h_.AddApp();
    scope_ = std::make_unique<platform::App::Scope>(*app_);
    avatar_ = CharacterDirection::Build(nullptr, "Avatar");
    rig_ = avatar_->FrontCharacter();
    side_ = avatar_->SideCharacter();
    auto* c = rig_->spriteContainer.get();
    // A name is made of the item code, the rig letter, the part and the member. Codes used in the
    // tests but absent here, such as 230102, 240102 and 250102, are the cases without any picture.
    c->frontAtlas = AtlasOf("Front", {
        // trousers: both sets / tucking set only / a thigh but no hip, with tucking hip
        "230100_f_bottom_pants_hip", "230100_f_bottom_pants_thigh_left", "230100_f_bottom_pants_shirttucking_hip",
        "230101_f_bottom_pants_shirttucking_hip", "230101_f_bottom_pants_shirttucking_shin_right",
        "230103_f_bottom_pants_thigh_left", "230103_f_bottom_pants_shirttucking_hip",
        "240100_f_bottom_skirt_skirt", "240100_f_bottom_skirt_shirttucking_skirt",
        "240101_f_bottom_skirt_shirttucking_skirt",
        "210100_f_top_inner_torso", "210100_f_top_inner_forearm_left", "210100_f_top_inner_overcollar",
        // one-piece: every member / only the tucking skirt
        "250100_f_onepiece_torso_front", "250100_f_onepiece_torso_back", "250100_f_onepiece_upperarm_right",
        "250100_f_onepiece_forearm_left", "250100_f_onepiece_skirt", "250100_f_onepiece_shirttucking_skirt",
        "250100_f_onepiece_hip", "250100_f_onepiece_shin_left", "250100_f_onepiece_head",
        "250100_f_onepiece_shirttucking_hip", "250100_f_onepiece_overcollar",
        "250101_f_onepiece_shirttucking_skirt",
        "260100_f_shoes_hip", "260100_f_shoes_thigh_left", "260100_f_shoes_shin_right",
        "280100_f_accessory_head_head_front", "280100_f_accessory_head_head_back",
        "280101_f_accessory_head_head_back",
        "300100_f_accessory_ear_skin", "300101_f_accessory_ear_normal", "300101_f_accessory_ear_skin",
        "330100_f_accessory_hand_left", "330100_f_accessory_hand_right", "330101_f_accessory_hand_right",
        "340100_f_accessory_body_torso_front", "340100_f_accessory_body_torso_back",
        "360100_f_accessory_background", "360101_f_accessory_background"});
    // Holds the same background under both rig letters, so a test can tell which name the side rig
    // looks up.
    c->sideAtlas = AtlasOf("Side", {"360100_f_accessory_background", "360100_s_accessory_background"});
  }

  // Declared first and so destroyed last: the scope closes before the harness that owns the app
  // goes away.
  platform::Harness h_;
  platform::App* app_ = nullptr;
  std::unique_ptr<platform::App::Scope> scope_;
  CharacterDirection* avatar_ = nullptr;
  Character* rig_ = nullptr;
  Character* side_ = nullptr;
};

// Records the values an event raises.
struct Heard {
  // Declared before sub, so the vector exists before the callback can run and outlives the
  // subscription.
  std::vector<bool> values;
  platform::Subscription sub;
  // The callback captures this, so a Heard must stay where it was made; a moved one would still
  // write to the old address.
  explicit Heard(platform::Event<bool>& e) : sub(e.Subscribe([this](bool v) { values.push_back(v); })) {}
};

TEST_F(Clothes, TrousersTakeTheNormalSetElseTheTuckingSetAndSaySo) {
  CharacterPant* pant = rig_->CharacterPant();
  Heard heard(pant->OnSetHipEvent);
  // The three strings are the expected pictures, with "-" for an empty renderer.
  struct Case {
    int code;
    const char* hip;
    const char* lThigh;
    const char* rShin;
  } cases[] = {
      {230100, "230100_f_bottom_pants_hip", "230100_f_bottom_pants_thigh_left", "-"},
      {230101, "230101_f_bottom_pants_shirttucking_hip", "-", "230101_f_bottom_pants_shirttucking_shin_right"},
      {230103, "230103_f_bottom_pants_shirttucking_hip", "-", "-"},  // only the hip decides
      {230102, "-", "-", "-"},                                      // no pictures: no event
  };
  // The same trousers run through the cases in order, so "-" also shows that the previous picture
  // was cleared. 230101 has no left thigh and must drop the one that 230100 drew. 230103 has a
  // normal thigh but no normal hip, so the tucking set is used, and as that set has no thigh the
  // renderer stays empty.
  for (const Case& c : cases) {
    pant->SetPart(c.code);
    EXPECT_EQ(Pic(pant->Hip()), c.hip) << c.code;
    EXPECT_EQ(Pic(pant->LThigh()), c.lThigh) << c.code;
    EXPECT_EQ(Pic(pant->RShin()), c.rShin) << c.code;
  }
  // Four codes raise three values: false for the normal set of 230100, true for the tucking sets
  // of 230101 and 230103, and nothing for 230102.
  EXPECT_EQ(heard.values, std::vector<bool>({false, true, true}));
}

TEST_F(Clothes, SkirtTakesTheNormalPictureElseTheTuckingOne) {
  CharacterSkirt* skirt = rig_->CharacterSkirt();
  Heard heard(skirt->OnChangedPartEvent);
  // 240100 has both pictures, so this shows that the normal one wins.
  skirt->SetPart(240100);
  EXPECT_EQ(Pic(skirt->SkirtSpriteRenderer()), "240100_f_bottom_skirt_skirt");
  skirt->SetPart(240101);
  EXPECT_EQ(Pic(skirt->SkirtSpriteRenderer()), "240101_f_bottom_skirt_shirttucking_skirt");
  // Without a picture the renderer is emptied but no event is raised, so three calls give two
  // values.
  skirt->SetPart(240102);
  EXPECT_EQ(Pic(skirt->SkirtSpriteRenderer()), "-");
  EXPECT_EQ(heard.values, std::vector<bool>({false, true}));
}

TEST_F(Clothes, TopsDrawTorsoAndArmsButNotTheOverCollar) {
  CharacterInner* inner = rig_->CharacterInner();
  inner->SetPart(210100);
  EXPECT_EQ(Pic(inner->Torso()), "210100_f_top_inner_torso");
  EXPECT_EQ(Pic(inner->L_forearm()), "210100_f_top_inner_forearm_left");
  // 210100 has no right upper arm in the atlas, so that renderer stays empty while the other
  // members are drawn.
  EXPECT_EQ(Pic(inner->R_upperarm()), "-");
  EXPECT_EQ(inner->Torso()->gameObject()->name(), "renderer_f_inner_torso");
  EXPECT_EQ(inner->L_forearm()->gameObject()->name(), "renderer_f_inner_l_forearm");
  // The outer top names its renderers after itself, which keeps them apart from those of the inner
  // top.
  EXPECT_EQ(rig_->CharacterOuter()->R_upperarm()->gameObject()->name(), "renderer_f_outer_r_upperarm");
}

TEST_F(Clothes, ShoesDrawNothingAtTheHip) {
  CharacterShoes* shoes = rig_->CharacterShoes();
  shoes->SetPart(260100);
  // The atlas does hold a hip picture for 260100, so the null comes from the shoes having no hip
  // renderer, not from missing art.
  EXPECT_EQ(shoes->Hip(), nullptr);
  EXPECT_EQ(Pic(shoes->LThigh()), "260100_f_shoes_thigh_left");
  EXPECT_EQ(Pic(shoes->RShin()), "260100_f_shoes_shin_right");
  EXPECT_EQ(shoes->LShin()->gameObject()->name(), "renderer_f_shoes_l_shin");
}

TEST_F(Clothes, OnepieceDrawsIntoOuterSkirtAndTrousers) {
  CharacterOuter* outer = rig_->CharacterOuter();
  CharacterSkirt* skirt = rig_->CharacterSkirt();
  CharacterPant* pant = rig_->CharacterPant();
  // Listens to all three events to show which of them a one-piece raises on the parts it borrows.
  Heard outerOver(skirt->OnOuterOverEvent);
  Heard skirtPart(skirt->OnChangedPartEvent);
  Heard hip(pant->OnSetHipEvent);
  CharacterOnepiece* onepiece = rig_->CharacterOnepiece();

  // 250100 has a normal and a tucking skirt; the normal one is taken and the event says false.
  // Members without a picture, such as the left upper arm, stay empty.
  onepiece->SetPart(250100);
  EXPECT_EQ(Pic(outer->Torso()), "250100_f_onepiece_torso_front");
  EXPECT_EQ(Pic(outer->R_upperarm()), "250100_f_onepiece_upperarm_right");
  EXPECT_EQ(Pic(outer->L_forearm()), "250100_f_onepiece_forearm_left");
  EXPECT_EQ(Pic(outer->L_upperarm()), "-");
  EXPECT_EQ(Pic(skirt->SkirtSpriteRenderer()), "250100_f_onepiece_skirt");
  EXPECT_EQ(Pic(pant->Hip()), "250100_f_onepiece_hip");
  EXPECT_EQ(Pic(pant->LShin()), "250100_f_onepiece_shin_left");
  EXPECT_EQ(Pic(pant->LThigh()), "-");

  // 250101 has the tucking skirt alone, so the skirt falls back to it and the event says true. The
  // hip drawn for 250100 must go.
  onepiece->SetPart(250101);
  EXPECT_EQ(Pic(skirt->SkirtSpriteRenderer()), "250101_f_onepiece_shirttucking_skirt");
  EXPECT_EQ(Pic(pant->Hip()), "-");  // the tucking legs are never drawn
  // A code without pictures clears what the last one-piece drew and still raises false, which ends
  // the skirt-over-outer state.
  onepiece->SetPart(250102);
  EXPECT_EQ(Pic(skirt->SkirtSpriteRenderer()), "-");
  EXPECT_EQ(Pic(outer->Torso()), "-");

  EXPECT_EQ(outerOver.values, std::vector<bool>({false, true, false}));
  // Drawing into the skirt and the trousers does not raise their own events, so listeners to those
  // are not told of a new skirt or hip.
  EXPECT_TRUE(skirtPart.values.empty());
  EXPECT_TRUE(hip.values.empty());
}

TEST_F(Clothes, RigSorterHearsTheTuckingAndFrontBackEvents) {
  // Dresses a default record first, so the single items below go onto a fully dressed rig.
  rig_->SetPartsData(CharacterData{});
  CharacterSpriteSort* sort = rig_->CharacterSpriteSort();
  // 250101 has the tucking skirt alone, which is the case where the skirt reports that it lies
  // over the outer top. The codes below are picked the same way: 230101 and 240101 have tucking
  // pictures alone.
  rig_->SetPartItem(CharacterPartType::ONEPIECE, 250101);
  EXPECT_TRUE(sort->isSkirtOverOuter);
  rig_->SetPartItem(CharacterPartType::BOTTOM_PANTS, 230101);
  EXPECT_TRUE(sort->isShirtTucking);
  rig_->SetPartItem(CharacterPartType::BOTTOM_SKIRT, 240101);
  EXPECT_TRUE(sort->isSkirtShirtTucking);
  rig_->SetPartItem(CharacterPartType::ACCESSORY_HEAD, 280100);
  EXPECT_TRUE(sort->isFrontHeadAcc);
  // 280101 has a back picture and no front one, so the flag set by 280100 must drop again.
  rig_->SetPartItem(CharacterPartType::ACCESSORY_HEAD, 280101);
  EXPECT_FALSE(sort->isFrontHeadAcc);
}

TEST_F(Clothes, SkirtOverOuterEndsWithTheOnepiece) {
  CharacterSpriteSort* sort = rig_->CharacterSpriteSort();
  SpriteRenderer* skirt = rig_->CharacterSkirt()->SkirtSpriteRenderer();
  // Items that end the skirt-over-outer state. 250000 and 220100 have no picture in these atlases,
  // so the state ends with the change of item and does not depend on new art being found.
  const struct {
    CharacterPartType type;
    int code;
  } offs[] = {{CharacterPartType::ONEPIECE, 250000},    {CharacterPartType::BOTTOM_SKIRT, 240100},
              {CharacterPartType::TOP_INNER, 210100},   {CharacterPartType::TOP_OUTER, 220100},
              {CharacterPartType::BOTTOM_PANTS, 230100}};
  for (const auto& off : offs) {
    SCOPED_TRACE(static_cast<int>(off.type));
    // Dressed afresh in each round, so that one round's item cannot affect the next.
    rig_->SetPartsData(CharacterData{});
    rig_->SetPartItem(CharacterPartType::ONEPIECE, 250101);  // its skirt lies over the outer top
    ASSERT_TRUE(sort->isSkirtOverOuter);
    // 46 is the order while the skirt lies over the outer top. Afterwards the test asks just for a
    // different value, as the items put on differ from round to round.
    EXPECT_EQ(skirt->sortingOrder(), 46);
    rig_->SetPartItem(off.type, off.code);
    EXPECT_FALSE(sort->isSkirtOverOuter);
    EXPECT_NE(skirt->sortingOrder(), 46);
  }
  rig_->SetPartItem(CharacterPartType::BOTTOM_SKIRT, 240100);
  EXPECT_EQ(skirt->sortingOrder(), 30) << "a normal skirt lies under the shirt";
}

TEST_F(Clothes, DressingARecordForgetsThePreviousOutfitsFlags) {
  CharacterSpriteSort* sort = rig_->CharacterSpriteSort();
  CharacterData tucked;
  tucked.onepiece = 250101;
  tucked.acc_head = 280100;
  rig_->SetPartsData(tucked);
  // Taking the one-piece off this way lets the trousers and then the skirt raise their own tucking
  // flags, which a one-piece does not raise.
  rig_->SetPartItem(CharacterPartType::BOTTOM_PANTS, 230101);  // the one-piece comes off
  rig_->SetPartItem(CharacterPartType::BOTTOM_SKIRT, 240101);
  // The flags must be up at this point, or the checks for false further down would prove nothing.
  ASSERT_TRUE(sort->isShirtTucking && sort->isSkirtShirtTucking && sort->isFrontHeadAcc);
  CharacterData plain;
  // Since this skirt raises no event, its flag can fall only if SetPartsData clears the old state
  // itself.
  plain.skirt = 240102;  // no pictures: raises nothing
  rig_->SetPartsData(plain);
  EXPECT_FALSE(sort->isShirtTucking);
  EXPECT_FALSE(sort->isSkirtShirtTucking);
  EXPECT_FALSE(sort->isSkirtOverOuter);
  EXPECT_FALSE(sort->isFrontHeadAcc);
  // The drawing order must follow the cleared flags as well, not just the flags themselves.
  EXPECT_EQ(rig_->CharacterPant()->Hip()->sortingOrder(), 27);
  // Dressing the first outfit again must raise its flags anew, so the reset may not swallow events
  // from the record being put on.
  rig_->SetPartsData(tucked);
  EXPECT_TRUE(sort->isSkirtOverOuter);
  EXPECT_TRUE(sort->isFrontHeadAcc);
}

TEST_F(Clothes, LowerSkirtBonesFollowTheLegsAtTheFixedStep) {
  CharacterSkirt* skirt = rig_->CharacterSkirt();
  ASSERT_NE(skirt->skirtLeft2Bone.get(), nullptr);
  ASSERT_NE(skirt->skirtCenterBone.get(), nullptr);
  EXPECT_EQ(skirt->skirtLeft1Bone->parent(), skirt->skirtLeftBone.get());
  CharacterBone* bones = rig_->CharacterBone();
  // One thigh and the opposite shin are turned, by different angles, so a mix-up of sides or
  // joints would show in the results.
  bones->BoneLThigh()->transform().set_localEulerAngles({0, 0, 30});
  bones->BoneRShin()->transform().set_localEulerAngles({0, 0, -20});
  // The skirt bones copy the legs while the app runs, so frames must pass before the angles are
  // read.
  h_.Step(3);
  EXPECT_NEAR(skirt->skirtLeft1Bone->transform().eulerAngles().z, 30, 1e-3);
  EXPECT_NEAR(skirt->skirtLeft2Bone->transform().eulerAngles().z, 30, 1e-3);  // shin follows its thigh
  // The right thigh is not turned, so this is the shin's own angle. It reads back as -20, not as
  // 340.
  EXPECT_NEAR(skirt->skirtRight2Bone->transform().eulerAngles().z, -20, 1e-3);
}

TEST_F(Clothes, HeadAccessoryTellsFrontOrBack) {
  CharacterAccHead* head = rig_->CharacterAccHead();
  Heard heard(head->OnSetPartEvent);
  head->SetPart(280100);
  EXPECT_EQ(Pic(head->Renderer()), "280100_f_accessory_head_head_front");
  head->SetPart(280101);
  EXPECT_EQ(Pic(head->Renderer()), "280101_f_accessory_head_head_back");
  // No picture means no event: three calls leave two values, true for the front picture and false
  // for the back one.
  head->SetPart(280102);
  EXPECT_EQ(Pic(head->Renderer()), "-");
  EXPECT_EQ(heard.values, std::vector<bool>({true, false}));
}

TEST_F(Clothes, SkinEarFollowsTheSkinColourAndANormalEarStaysWhite) {
  CharacterAccEar* ear = rig_->CharacterAccEar();
  const platform::Color white = platform::Color::White();
  // The colour is set before the part, so SetPart has to apply the index that the ear already
  // knows.
  rig_->SetSkinColor(1);
  ear->SetPart(300100);  // skin picture only
  EXPECT_EQ(Pic(ear->AccRenderer()), "300100_f_accessory_ear_skin");
  EXPECT_EQ(ear->AccRenderer()->color(), CharacterSkinData::GetChracterSkinColor(1));
  // A later change of skin must recolour the ear at once, without another SetPart.
  rig_->SetSkinColor(2);
  EXPECT_EQ(ear->AccRenderer()->color(), CharacterSkinData::GetChracterSkinColor(2));
  // If skin colour 2 were white, the white checks below could not tell a tinted ear from an
  // untinted one.
  ASSERT_NE(CharacterSkinData::GetChracterSkinColor(2), white);

  ear->SetPart(300101);  // normal picture wins
  EXPECT_EQ(Pic(ear->AccRenderer()), "300101_f_accessory_ear_normal");
  EXPECT_EQ(ear->AccRenderer()->color(), white);
  rig_->SetSkinColor(3);
  EXPECT_EQ(ear->AccRenderer()->color(), white);
  // The ear still notes the new index while its picture stays white.
  EXPECT_EQ(ear->skinIndex, 3);
}

TEST_F(Clothes, BodyAccessoryHasFrontAndBackPictures) {
  CharacterAccBody* body = rig_->CharacterAccBody();
  body->SetPart(340100);
  EXPECT_EQ(Pic(body->AccRenderer()), "340100_f_accessory_body_torso_front");
  // One code fills two renderers, and the back picture has an object of its own.
  EXPECT_EQ(Pic(body->BackSpriteRenderer()), "340100_f_accessory_body_torso_back");
  EXPECT_EQ(body->BackSpriteRenderer()->gameObject()->name(), "renderer_f_accessory_body_back");
}

TEST_F(Clothes, BackgroundDriftsToAndFroAndReturnsToRestWhenRemoved) {
  auto* bg = static_cast<CharacterAccBackground*>(rig_->CharacterAccBackground());
  platform::Transform& t = bg->AccRenderer()->transform();
  // The rest position is read before the drift starts; later positions are measured from it.
  const float rest = t.localPosition().x;
  const float y = t.localPosition().y;
  bg->SetPart(360100);
  EXPECT_EQ(Pic(bg->AccRenderer()), "360100_f_accessory_background");
  // The drift covers 0.1 units in two seconds and then turns: +0.05 after one second, +0.1 after
  // two and +0.05 again after three. The tolerance allows for frame timing.
  h_.StepSeconds(1);
  EXPECT_NEAR(t.localPosition().x, rest + 0.05f, 2e-3);
  h_.StepSeconds(1);
  EXPECT_NEAR(t.localPosition().x, rest + 0.1f, 2e-3);
  bg->SetPart(360101);  // keeps drifting, not restarted
  h_.StepSeconds(1);
  EXPECT_NEAR(t.localPosition().x, rest + 0.05f, 2e-3);  // on the way back
  // The picture was changed at rest + 0.1, so startX would differ here if the swap had taken a new
  // starting point.
  EXPECT_EQ(bg->startX, rest);

  bg->SetPart(360102);
  EXPECT_EQ(Pic(bg->AccRenderer()), "-");
  EXPECT_FALSE(bg->isPlayTween);
  // Time passes after the removal to show that no leftover movement shifts the background; the
  // position must match exactly.
  h_.StepSeconds(0.5);
  EXPECT_EQ(t.localPosition().x, rest);
  EXPECT_EQ(t.localPosition().y, y);
}

TEST_F(Clothes, SideBackgroundUsesTheFrontNameFromTheSideAtlas) {
  auto* bg = side_->CharacterAccBackground();
  bg->SetPart(360100);
  // The side atlas holds both names, so getting the f picture shows that the name, not a lack of
  // art, decides. The renderer itself is still named with s.
  EXPECT_EQ(Pic(bg->AccRenderer()), "360100_f_accessory_background");
  EXPECT_EQ(bg->AccRenderer()->gameObject()->name(), "renderer_s_accessory_background");
}

TEST_F(Clothes, HandsTakeTheirSideAndKeepTheOther) {
  CharacterAccHand* hand = rig_->CharacterAccHand();
  // Without a side argument both hands take their pictures from the one code.
  hand->SetPart(330100);
  EXPECT_EQ(Pic(hand->LeftHand()), "330100_f_accessory_hand_left");
  EXPECT_EQ(Pic(hand->RightHand()), "330100_f_accessory_hand_right");
  // True means the right hand and false the left; the hand not named keeps its picture.
  hand->SetPart(330101, true);
  EXPECT_EQ(Pic(hand->LeftHand()), "330100_f_accessory_hand_left");
  EXPECT_EQ(Pic(hand->RightHand()), "330101_f_accessory_hand_right");
  hand->SetPart(330101, false);  // no left picture: the left hand empties
  EXPECT_EQ(Pic(hand->LeftHand()), "-");
  hand->DisableRender();
  // DisableRender switches off the left object, which has just lost its picture, and leaves the
  // right one, which still has one.
  EXPECT_FALSE(hand->LeftHand()->gameObject()->activeSelf());
  EXPECT_TRUE(hand->RightHand()->gameObject()->activeSelf());
}

// Item particles need only a catalogue and the effect templates.
TEST(ItemParticle, OneEffectPerNameAndNoneWithoutATemplate) {
  platform::Harness h;
  // The rows cover a shared particle name, a name without a template and a row without a name.
  platform::App& app = h.AddAppWithResources({
      {"Item/ItemData.json", R"({"data":[
        {"itemCode":220001,"itemType":"TOP_OUTER","particleName":"Sparkle"},
        {"itemCode":220002,"itemType":"TOP_OUTER","particleName":"Sparkle"},
        {"itemCode":220003,"itemType":"TOP_OUTER","particleName":"Missing"},
        {"itemCode":220004,"itemType":"TOP_OUTER"}]})"},
      {"Particle/Sparkle.json", R"({"rateOverTime":20,"sortingOrder":5})"},
  });
  platform::App::Scope s(app);
  GameObject* holder = GameObject::Create("holder");
  CodyParticleLoader* loader = CodyParticleLoader::Create("loader", holder);

  loader->SetParticle(220001);
  GameObject* effect = loader->particle.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), holder);
  EXPECT_EQ(effect->GetComponent<platform::render::ParticleSystem>()->sortingOrder(), 5);
  loader->SetParticle(220002);  // same name: same effect
  EXPECT_EQ(loader->particle.get(), effect);
  // The two children are the loader and one effect; a second effect for the same name would make
  // three.
  EXPECT_EQ(holder->children().size(), 2u);

  loader->SetParticle(220004);  // no particle: the effect goes
  // The frame lets the removal finish before the pointer is read.
  h.Step();
  EXPECT_EQ(loader->particle.get(), nullptr);
  EXPECT_EQ(loader->nowParticleName, "");

  loader->SetParticle(220003);  // no template: no effect
  // After both failing codes the remembered name is still empty, so a failed load does not pass
  // for a running effect.
  loader->SetParticle(999999);  // no catalogue row
  EXPECT_EQ(loader->particle.get(), nullptr);
  EXPECT_EQ(loader->nowParticleName, "");
}

}  // namespace
}  // namespace brisora
