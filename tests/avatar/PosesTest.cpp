/*
 * Tests poses, pose animations, blinking and expression clips on one avatar with a front and a
 * side rig. The base fixture builds an app over a temporary resource folder, dresses both rigs
 * with the same eye and attaches a pose component; the two derived fixtures add either a small
 * generated animator or look up the avatar's own. Tests then load a pose or start a clip, step the
 * harness clock and read back bones, sort flags, record fields and sprite names. Since pictures
 * are checked by name, the current view, the worn eye and the simulated time decide every expected
 * string.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterEye.h"
#include "avatar/sort/CharacterFrontSpriteSort.h"
#include "avatar/pose/CharacterPose.h"
#include "avatar/sort/CharacterSideSpriteSort.h"
#include "avatar/pose/CharacterTAnim.h"
#include "avatar/pose/PoseAnimContainer.h"
#include "avatar/pose/PoseAnimManager.h"
#include "avatar/pose/WorldAnimContainer.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace brisora {
namespace {

using CharacterCody::Character;
using Dir = CharacterDirectionType;
using platform::GameObject;
namespace fs = std::filesystem;

constexpr int kEye = 140003;

// Gives "-" both for a missing renderer and for one with no sprite, so callers can compare strings
// without null checks but can't tell the two cases apart.
std::string Pic(const platform::render::SpriteRenderer* r) { return r && r->sprite() ? r->sprite()->name() : "-"; }
std::string LeftEye(Character* rig) { return Pic(rig->CharacterEye()->LeftEye()); }

// One avatar in an App whose resources are the shipped ones plus a writable "Pose" folder.
class Poses : public ::testing::Test {
 protected:
  // The temporary folder has to be filled before AddApp takes the config, and the scope is opened
  // before the first GameObject is created.
  void SetUp() override {
    resources_ = h_.NewTempDir();
    const fs::path shipped = platform::AppConfig::DefaultResourceDir();
    // Everything but "Pose" is only linked, while "Pose" is really copied below. Files that tests
    // write or save there land in the temporary copy and leave the shipped folder as it was.
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "Pose") fs::create_directory_symlink(entry.path(), resources_ / entry.path().filename());
    fs::copy(shipped / "Pose", resources_ / "Pose");
    platform::AppConfig config;
    config.resourceDir = resources_;
    // A fixed seed keeps the random choices the same from run to run, which the blink statistics
    // rely on.
    config.seed = 20261227;
    app_ = &h_.AddApp(config);
    scope_ = std::make_unique<platform::App::Scope>(*app_);
    holder_ = GameObject::Create("AvatarHolder");
    avatar_ = CharacterDirection::Build(holder_, "Avatar");
    front_ = avatar_->FrontCharacter();
    side_ = avatar_->SideCharacter();
    CharacterData outfit;
    outfit.eye = kEye;
    // Both rigs wear the same known eye, so "140003_f_eye_normal_left" is the front rig's resting
    // picture in the tests below.
    front_->SetPartsData(outfit);
    side_->SetPartsData(outfit);
    pose_ = avatar_->gameObject()->AddComponent<CharacterPose>();
    pose_->characterDirection = avatar_;
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete when the next line runs. The path is relative to the temporary resource
  // folder.
  void WriteResource(const std::string& path, const std::string& text) { std::ofstream(resources_ / path) << text; }
  // Copies each bone's position and rotation, indexed like CharacterBone::Index. The result is a
  // snapshot that later poses don't alter, so two calls can be compared as before and after.
  std::vector<CharacterBonePos> Bones(Character* rig) {
    std::vector<CharacterBonePos> out(CharacterBone::kCount);
    for (int i = 0; i < CharacterBone::kCount; ++i)
      out[i].SetPos(rig->CharacterBone()->Get(static_cast<CharacterBone::Index>(i))->transform());
    return out;
  }
  // Builds a controller from JSON text: one trigger, one state and one any-state transition per
  // name. With {"1"} and 2.0f, firing trigger "1" enters state "1", whose length is written as
  // 2.000000. Names go into the text unescaped, so they must not hold quotes or backslashes.
  platform::anim::Animator* AddAnimator(const std::vector<std::string>& triggers, float length) {
    std::string params, states, any;
    for (const std::string& t : triggers) {
      params += R"(,{"name":")" + t + R"(","type":"trigger"})";
      states += R"(,{"name":")" + t + R"(","length":)" + std::to_string(length) + "}";
      // Parameters and states follow a fixed first entry ("Index", "Idle") and may start with a
      // comma. The any-state list has no such entry, so its first item must go without one.
      any += std::string(any.empty() ? "" : ",") + R"({"to":")" + t + R"(","conditions":[{"param":")" + t + R"("}]})";
    }
    const std::string json = R"({"parameters":[{"name":"Index","type":"int"})" + params +
                             R"(],"states":[{"name":"Idle","loop":true})" + states + R"(],"anyState":[)" + any + "]}";
    auto controller = platform::anim::AnimatorController::Parse(json);
    // An ASSERT can't be used here because it returns void from the enclosing function, and this
    // one returns a pointer.
    EXPECT_TRUE(controller.ok()) << controller.error();
    auto* animator = holder_->AddComponent<platform::anim::Animator>();
    animator->set_controller(std::make_shared<platform::anim::AnimatorController>(std::move(controller.value())));
    return animator;
  }

  platform::Harness h_{0.05};
  fs::path resources_;
  platform::App* app_ = nullptr;
  // Members are destroyed in reverse order, so the scope, which refers to the app, goes before the
  // harness that made it. Keep it declared after h_.
  std::unique_ptr<platform::App::Scope> scope_;
  GameObject* holder_ = nullptr;
  CharacterDirection* avatar_ = nullptr;
  Character* front_ = nullptr;
  Character* side_ = nullptr;
  CharacterPose* pose_ = nullptr;
};

TEST_F(Poses, ShippedPosesSwitchViewMoveBonesAndSetFlags) {
  const struct {
    const char* name;
    Dir view;
  } cases[] = {{"HandsBehind", Dir::F}, {"SideWalk", Dir::S}, {"Wave", Dir::F}, {"DefaultPose", Dir::F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the opposite view, so the check on NowDirection below proves that LoadPose
    // itself switched.
    avatar_->SetDirection(c.view == Dir::F ? Dir::S : Dir::F);
    // Taken by value before loading: a side pose must leave these front flags as they were, which
    // the else branch checks.
    const auto frontFlagsBefore = dynamic_cast<CharacterFrontSpriteSort*>(front_->CharacterSpriteSort())->SortData();
    // The pose is read a second time on its own, and serves as the expected value for what
    // LoadPose put on the rig.
    auto data = CharacterPose::GetPoseData(c.name);
    ASSERT_TRUE(data.ok()) << data.error();
    ASSERT_TRUE(pose_->LoadPose(c.name));
    EXPECT_EQ(avatar_->NowDirection(), c.view);
    Character* rig = c.view == Dir::F ? front_ : side_;
    EXPECT_TRUE(rig->gameObject()->activeSelf());
    EXPECT_EQ(pose_->TargetCharacterBone(), rig->CharacterBone());
    const auto bones = Bones(rig);
    for (int i = 0; i < CharacterBone::kCount; ++i) {
      const auto& want = data.value().Bone(static_cast<CharacterBone::Index>(i));
      EXPECT_EQ(bones[i].pos, want.pos) << i;
      EXPECT_EQ(bones[i].rotation, want.rotation) << i;
    }
    auto* frontSort = dynamic_cast<CharacterFrontSpriteSort*>(front_->CharacterSpriteSort());
    if (c.view == Dir::F) {
      EXPECT_EQ(frontSort->SortData(), data.value().frontSortData);
      // Re-sorted at once: the right arm lies behind the body exactly when the pose says so.
      const int order = frontSort->GetRenderer(CharacterSpriteSort::Slot::SkinArmRightTop)->sortingOrder();
      EXPECT_EQ(order, data.value().frontSortData.isRArmBackBody ? FrontSortData::SKIN_UPPERARM_BACK_TORSO_SORTING_ORDER
                                                                 : FrontSortData::SKIN_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER);
    } else {
      // For a side pose the front sorter keeps its earlier flags, and only the side sorter takes
      // the flags of the pose.
      EXPECT_EQ(frontSort->SortData(), frontFlagsBefore);
      EXPECT_EQ(dynamic_cast<CharacterSideSpriteSort*>(side_->CharacterSpriteSort())->SortData(),
                data.value().sideSortData);
    }
  }
}

TEST_F(Poses, UnreadablePoseChangesNothing) {
  // A real pose comes first, so a failed load that reset the bones or the view to defaults would
  // show up as a difference.
  ASSERT_TRUE(pose_->LoadPose("Wave"));
  const auto before = Bones(front_);
  WriteResource("Pose/Broken.json", "{\"direction\": \"F\", ");
  // This one is valid JSON with an unknown direction. Its head position of (5, 5) would be visible
  // in the bones if anything were applied before the direction was checked.
  WriteResource("Pose/Upside.json", R"({"direction":"X","boneHead":{"pos":{"x":5,"y":5,"z":0}}})");
  // The four names cover a file that doesn't exist, cut-off JSON, a bad direction and a path that
  // leads out of the pose folder. Each must return false and leave view and bones alone.
  for (const char* name : {"Missing", "Broken", "Upside", "../Json/PoseAnimData"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(pose_->LoadPose(name));
    EXPECT_EQ(avatar_->NowDirection(), Dir::F);
    EXPECT_EQ(Bones(front_), before);
  }
}

TEST_F(Poses, DescribedPoseAppliesBackAndSavesUnderFreeNames) {
  ASSERT_TRUE(pose_->LoadPose("SideWalk"));
  // Held by value, so loading "Cheer" below can't change the description that is applied back
  // afterwards.
  const CharacterPoseData described = pose_->GetCharacterPoseData();
  EXPECT_EQ(described.direction, "S");
  // A description taken in the side view carries default front flags, not whatever the front
  // sorter holds at the time.
  EXPECT_EQ(described.frontSortData, FrontSortData{});
  ASSERT_TRUE(pose_->LoadPose("Cheer"));
  ASSERT_TRUE(pose_->SetCharacterPose(described));
  EXPECT_EQ(pose_->GetCharacterPoseData().boneRThigh, described.boneRThigh);
  // Comparing the written JSON covers every serialised field at once, where the line above names
  // just one bone.
  EXPECT_EQ(platform::data::JsonWrite(pose_->GetCharacterPoseData()), platform::data::JsonWrite(described));
#ifdef BRISORA_DEVELOPER
  std::vector<std::string> saved;
  // "Wave" is taken by the shipped file, so numbering starts at Wave1. The empty name falls back
  // to NewCharacterPose and doesn't use up a number, so the last "Wave" becomes Wave4.
  for (const char* name : {"Wave", "Wave", "Wave", "", "Wave"}) {
    auto file = pose_->SavePose(name);
    ASSERT_TRUE(file.ok()) << file.error();
    saved.push_back(file.value().filename().string());
  }
  // Wave.json ships already.
  EXPECT_EQ(saved, (std::vector<std::string>{"Wave1.json", "Wave2.json", "Wave3.json", "NewCharacterPose.json",
                                             "Wave4.json"}));
  // Without this the following read could be answered from memory instead of from the file just
  // saved.
  platform::data::Resources::Instance().ClearCache();
  auto reread = CharacterPose::GetPoseData("Wave3");
  ASSERT_TRUE(reread.ok());
  EXPECT_EQ(platform::data::JsonWrite(reread.value()), platform::data::JsonWrite(described));
  // Uses up the numbers 5 to 10. With Wave1 to Wave4 from above, the next save finds no free name
  // and has to fail.
  for (int n = 5; n <= 10; ++n) ASSERT_TRUE(pose_->SavePose("Wave").ok());
  const auto wave10 = fs::last_write_time(resources_ / "Pose" / "Wave10.json");
  EXPECT_FALSE(pose_->SavePose("Wave").ok());  // nothing is overwritten
  EXPECT_EQ(fs::last_write_time(resources_ / "Pose" / "Wave10.json"), wave10);
  // A name that climbs out of the pose folder is refused. Joined to "Pose" it would have ended up
  // as Escape.json in the resource root, which is where the next line looks.
  EXPECT_FALSE(pose_->SavePose("../Escape").ok());
  EXPECT_FALSE(fs::exists(resources_ / "Escape.json"));
#endif
}

// Writes a front and a side posed avatar to PNG (BRISORA_POSE_SHOTS names the folder).
TEST_F(Poses, PosedAvatarRendersHeadless) {
  auto& renderer = platform::render::Renderer::Create(*app_, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(2.6f);
  cam->transform().set_localPosition({0, 2.2f, -10});
  CharacterData outfit;
  outfit.frontHair = 120001;
  outfit.backHair = 130037;
  outfit.eye = kEye;
  outfit.inner = 210001;
  outfit.pant = 230001;
  outfit.shoes = 260001;
  front_->SetPartsData(outfit);
  side_->SetPartsData(outfit);
  const char* dirEnv = std::getenv("BRISORA_POSE_SHOTS");
  // Without the variable the pictures go to a temporary folder, so the test still renders and
  // saves every pose.
  const fs::path dir = dirEnv ? fs::path(dirEnv) : h_.NewTempDir();
  for (const char* name : {"Wave", "HandsBehind", "Cheer", "SideWalk", "SideWave"}) {
    ASSERT_TRUE(pose_->LoadPose(name));
    h_.Step();
    ASSERT_TRUE(renderer.Screenshot(dir / (std::string(name) + ".png")).ok());
  }
}

TEST_F(Poses, PoseAnimationsFilteredByScene) {
  auto* mgr = holder_->AddComponent<PoseAnimManager>();
  // The trigger names match rows of the pose animation table. The scene then decides which rows
  // are offered: three before any SetScene call, seven in CUSTOM and none in WORLD.
  auto* animator = AddAnimator({"Pose_Wave", "Pose_Jump", "Pose_Spin", "Pose_Nod", "Pose_HairFlip", "Pose_LookShoes",
                                "Pose_Twirl", "Pose_Glasses"},
                               1.0f);
  // By the end of this step the manager has found the avatar, although it sits on the holder and
  // nothing assigned charDirection.
  h_.Step();
  EXPECT_EQ(mgr->charDirection.get(), avatar_);
  mgr->InitPosAnimMgr();
  ASSERT_EQ(mgr->anim.get(), animator);
  auto names = [](const std::vector<PoseAnimData>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
  };
  EXPECT_EQ(names(mgr->curPoseAnimList), (std::vector<std::string>{"Pose_Wave", "Pose_Jump", "Pose_Spin"}));
  mgr->SetScene(Scene::CUSTOM);
  EXPECT_EQ(mgr->curPoseAnimList.size(), 7u);
  EXPECT_EQ(names(mgr->GetPoseAnimWithPartType(CharacterPartType::HAIR_BACK)), (std::vector<std::string>{"Pose_HairFlip"}));
  EXPECT_TRUE(mgr->GetPoseAnimWithPartType(CharacterPartType::EYE).empty());

  // Part types against '/' lists; "0" is never found.
  mgr->curPoseAnimList = {{"1", "A", "F", "HAIR_FRONT/EYE", 0, true, true},
                          {"2", "B", "F", "0", 5, true, true},
                          {"3", "C", "F", "HAIR_FRONT/HAIR_FRONT", 5, true, true}};
  // Row C names HAIR_FRONT twice but must come back once. Row B's "0" matches no type, and SKIN
  // finds nothing.
  const struct {
    CharacterPartType type;
    std::vector<std::string> found;
  } cases[] = {{CharacterPartType::HAIR_FRONT, {"A", "C"}},
               {CharacterPartType::EYE, {"A"}},
               {CharacterPartType::HAIR_BACK, {}},
               {CharacterPartType::SKIN, {}}};
  for (const auto& c : cases) EXPECT_EQ(names(mgr->GetPoseAnimWithPartType(c.type)), c.found);
  // Item codes are matched against the number after the part list: rows B and C carry 5, row A
  // carries 0.
  EXPECT_EQ(names(mgr->GetPoseAnimWithItemCode(5)), (std::vector<std::string>{"B", "C"}));

  // A code without a row picks from the whole list; one trigger each time.
  int entered = 0;
  auto sub = animator->stateEntered.Subscribe([&](std::string_view) { ++entered; });
  // With a single row in the list the fallback for the unknown code 777 has only one possible
  // pick, so the state name can be checked.
  mgr->curPoseAnimList = {{"1", "Pose_Nod", "F", "0", 0, true, true}};
  mgr->PlayPoseAnim(777);
  h_.Step();
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Pose_Nod"));

  mgr->SetScene(Scene::WORLD);
  EXPECT_TRUE(mgr->curPoseAnimList.empty());
  // On an empty list both forms of the call must fire no trigger, so the counter stays at 1 from
  // before.
  mgr->PlayPoseAnim();
  mgr->PlayPoseAnim(CharacterPartType::HAIR_FRONT);
  h_.Step();
  EXPECT_EQ(entered, 1);
}

// Watches the front eye picture change over 400 blink cycles. A change to the closed picture
// starts a blink and a change back ends it; the time since the last opening tells whether that
// blink is the second of a pair or begins a new cycle.
TEST_F(Poses, BlinksEveryTwoToFiveSecondsAndTwiceOneTimeInFour) {
  holder_->AddComponent<PoseAnimManager>();
  const std::string closed = "610017_f_eye_emotion_left";
  const std::string open = "140003_f_eye_normal_left";
  // openedAt starts at 0, so the first gap is measured from the start of the loop as if the eye
  // had just opened.
  double t = 0, closedAt = 0, openedAt = 0;
  bool isClosed = false;
  int cycles = 0, doubles = 0;
  // Indexed directly by whole seconds. Six entries make index 5 valid, and 0 and 1 stay unused
  // because gaps are asserted to be at least 2.
  std::vector<int> seenGaps(6, 0);
  while (cycles < 400) {
    h_.Step();
    t += h_.dt();
    // Blinking concerns the front rig only; the side rig must never show the closed-eye pictures.
    ASSERT_EQ(LeftEye(side_).find("610017"), std::string::npos);
    const std::string eye = LeftEye(front_);
    if (!isClosed && eye == closed) {
      isClosed = true;
      closedAt = t;
      const double gap = t - openedAt;
      // Waits between cycles last two seconds or more, so a gap under one second can only be the
      // second blink of a double. It is counted apart and doesn't add to cycles.
      if (gap < 1) {
        ++doubles;
        EXPECT_NEAR(gap, 0.15, 0.06);
      } else {
        ++cycles;
        // Adding 0.5 before truncating rounds to the nearest second: a gap of 3.04 becomes 3, and
        // so does 2.96. The tolerance below then limits how far it may be off.
        const int whole = static_cast<int>(gap + 0.5);
        ASSERT_GE(whole, 2);
        ASSERT_LE(whole, 5);
        EXPECT_NEAR(gap, whole, 0.06);
        ++seenGaps[whole];
      }
    } else if (isClosed && eye != closed) {
      ASSERT_EQ(eye, open);
      EXPECT_NEAR(t - closedAt, 0.15, 0.06);
      isClosed = false;
      openedAt = t;
    }
  }
  // Four lengths share 400 cycles, about 100 each if evenly drawn, so more than 50 leaves room for
  // chance.
  for (int g = 2; g <= 5; ++g) EXPECT_GT(seenGaps[g], 50) << g;
  // With 400 cycles this accepts roughly 72 to 128 double blinks around the expected 100.
  EXPECT_NEAR(static_cast<double>(doubles) / cycles, 0.25, 0.07);
}

// Adds an animator whose states are named after row indexes, so PlayAnimation(5) is seen as state
// "5". Each clip lasts 2 seconds, which puts the end of an expression 3 seconds after its start.
class Expressions : public Poses {
 protected:
  void SetUp() override {
    Poses::SetUp();
    animator_ = AddAnimator({"1", "2", "5", "7", "13"}, 2.0f);
    tanim_ = holder_->AddComponent<CharacterTAnim>();
    tanim_->animator = animator_;
    tanim_->characterDirection = avatar_;
    h_.Step();
  }
  platform::anim::Animator* animator_ = nullptr;
  CharacterTAnim* tanim_ = nullptr;
};

TEST_F(Expressions, RowEyesShowWhileTheClipPlaysThenTheFaceComesBack) {
  const struct {
    int index;
    std::string during;
  } cases[] = {{5, "610001_f_eye_emotion_left"},   // emotion pair of the row
               {7, "140007_f_eye_normal_left"},    // eye item worn, written into the record
               {13, "610017_f_eye_emotion_left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // Sets a non-zero expression first, so the zero found after the clip shows that it was reset
    // and not merely never set.
    front_->SetExpression(4);
    tanim_->PlayAnimation(c.index);
    h_.Step(2);
    EXPECT_TRUE(animator_->GetCurrentStateInfo().IsName(std::to_string(c.index)));
    EXPECT_EQ(LeftEye(front_), c.during);
    h_.StepSeconds(2.8);  // clip 2 s + 1 s, not yet over
    EXPECT_EQ(LeftEye(front_), c.during);
    // The steps add up to more than 3.2 seconds here, past the 3 second end, so the face must be
    // restored.
    h_.StepSeconds(0.4);
    EXPECT_EQ(LeftEye(front_), "140003_f_eye_normal_left");
    // Row 7 writes its own eye into the record while it plays, so the record has to be restored as
    // well as the picture.
    EXPECT_EQ(front_->Data().eye, kEye);
    EXPECT_EQ(front_->Data().emoticonIndex, 0);
    EXPECT_EQ(front_->Data().expressionIndex, 0);
    h_.Step();
    EXPECT_TRUE(animator_->GetCurrentStateInfo().IsName("1"));
    tanim_->StopAllCoroutines();  // row 1 loops; nothing more to restore
  }
}

TEST_F(Expressions, ALaterCallReplacesTheRunningExpression) {
  tanim_->PlayAnimation(5);
  h_.StepSeconds(0.5);
  tanim_->PlayAnimation(13);
  // The first expression would end at 3.0 s and the second, started at 0.5 s, ends at 3.5 s. At
  // 3.4 s the second one's eyes must still show, so the end of the first may not restore the face;
  // at 4.4 s it is over.
  h_.StepSeconds(2.9);  // the first row would have ended by now
  EXPECT_EQ(LeftEye(front_), "610017_f_eye_emotion_left");
  h_.StepSeconds(1.0);
  EXPECT_EQ(LeftEye(front_), "140003_f_eye_normal_left");
  EXPECT_EQ(front_->Data().emoticonIndex, 0);
}

TEST_F(Expressions, RowPicksViewAndIndexFallsBackToPosition) {
  tanim_->PlayAnimation(2);  // "S_Idle", side view
  EXPECT_EQ(avatar_->NowDirection(), Dir::S);
  tanim_->PlayAnimation(1);
  EXPECT_EQ(avatar_->NowDirection(), Dir::F);
  ASSERT_NE(CharacterTAnim::GetWorldAnimDataToIndex(0), nullptr);
  // The lookup goes by idx first and by position second. Nothing has idx 0, so position 0 gives
  // the first row; 13 is found by idx; 99 is neither an idx nor a position and gives null.
  EXPECT_EQ(CharacterTAnim::GetWorldAnimDataToIndex(0)->idx, 1);  // no idx 0: the first row
  EXPECT_EQ(CharacterTAnim::GetWorldAnimDataToIndex(13)->name, "F_Sleepy");
  EXPECT_EQ(CharacterTAnim::GetWorldAnimDataToIndex(99), nullptr);
  tanim_->PlayAnimation(99);  // nothing to play
  EXPECT_EQ(avatar_->NowDirection(), Dir::F);
}

// The avatar's own animator and the shipped controller and clips.
class AvatarAnimations : public Poses {
 protected:
  void SetUp() override {
    Poses::SetUp();
    animator_ = avatar_->gameObject()->GetComponent<platform::anim::Animator>();
    ASSERT_NE(animator_, nullptr);
    ASSERT_NE(animator_->controller(), nullptr);
  }
  // Returns null when no state has that name. The pointer leads into the controller's own list, so
  // it is valid only as long as the controller is.
  const platform::anim::AnimatorController::State* State(const std::string& name) const {
    const int i = animator_->controller()->FindState(name);
    return i < 0 ? nullptr : &animator_->controller()->states()[static_cast<size_t>(i)];
  }
  // Local position and rotation of every bone of both rigs.
  std::vector<platform::Vector3> Skeleton() {
    std::vector<platform::Vector3> out;
    // Holds position then rotation for each bone, the front rig first. The fixed order lets two
    // snapshots be compared as whole vectors, with exact equality.
    for (Character* rig : {front_, side_})
      for (int i = 0; i < CharacterBone::kCount; ++i) {
        const platform::Transform& t = rig->CharacterBone()->Get(static_cast<CharacterBone::Index>(i))->transform();
        out.push_back(t.localPosition());
        out.push_back(t.localEulerAngles());
      }
    return out;
  }
  platform::anim::Animator* animator_ = nullptr;
};

TEST_F(AvatarAnimations, EveryTableRowHasItsTriggerStateAndClip) {
  EXPECT_EQ(animator_->missingTargets(), 0) << "every curve finds its bone";
  for (const PoseAnimData& row : PoseAnimContainer::PoseAnimtDatas()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(animator_->HasParameter(row.name));
    ASSERT_NE(State(row.name), nullptr);
    ASSERT_NE(State(row.name)->clip, nullptr);
    EXPECT_GT(State(row.name)->length, 0.5f);
  }
  // World rows are triggered by their number but their state carries the row name: row 13 fires
  // "13" and enters "F_Sleepy". Pose rows above use the name for both.
  for (const WorldAnimData& row : WorldAnimContainer::WorldAnimtDatas()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(animator_->HasParameter(std::to_string(row.idx)));
    ASSERT_NE(State(row.name), nullptr);
    ASSERT_NE(State(row.name)->clip, nullptr);
    EXPECT_GT(State(row.name)->length, 0.5f);
    EXPECT_EQ(State(row.name)->loop, row.isLoop);
  }
}

TEST_F(AvatarAnimations, PoseAnimationsMoveTheBonesAndGiveThemBack) {
  auto* mgr = avatar_->gameObject()->AddComponent<PoseAnimManager>();  // as the scenes place it
  h_.Step();
  ASSERT_EQ(mgr->anim.get(), animator_);
  mgr->SetScene(Scene::CUSTOM);
  ASSERT_FALSE(mgr->curPoseAnimList.empty());
  const auto rest = Skeleton();
  for (const PoseAnimData& row : mgr->curPoseAnimList) {
    SCOPED_TRACE(row.name);
    // A list of one row leaves the random pick no choice, so every animation of the scene is
    // played in turn.
    mgr->RandomPickPlay({row});
    h_.StepSeconds(0.3);
    EXPECT_TRUE(animator_->GetCurrentStateInfo().IsName(row.name));
    EXPECT_NE(Skeleton(), rest) << "the clip moves the avatar";
    // Together with the 0.3 s above this runs past the clip's end. The bones must then equal the
    // rest snapshot exactly, because any leftover would carry into the next row.
    h_.StepSeconds(State(row.name)->length);
    EXPECT_TRUE(animator_->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(Skeleton(), rest) << "and leaves every bone where it was";
  }
}

TEST_F(AvatarAnimations, AnExpressionLastsItsClipAndASecond) {
  auto* tanim = holder_->AddComponent<CharacterTAnim>();
  tanim->animator = animator_;
  tanim->characterDirection = avatar_;
  const auto rest = Skeleton();
  tanim->PlayAnimation(5);  // F_Laugh: the emotion eyes of 610001 while it plays
  const float clip = State("F_Laugh")->length;
  h_.StepSeconds(0.3);
  EXPECT_TRUE(animator_->GetCurrentStateInfo().IsName("F_Laugh"));
  EXPECT_NE(Skeleton(), rest);
  // Time since the start is now clip + 0.8 s, still inside the clip plus one second. The next 0.4
  // s brings it to clip + 1.2 s, after the end.
  h_.StepSeconds(clip + 1 - 0.5);
  EXPECT_EQ(LeftEye(front_), "610001_f_eye_emotion_left");
  h_.StepSeconds(0.4);
  EXPECT_EQ(LeftEye(front_), "140003_f_eye_normal_left");
  EXPECT_TRUE(animator_->GetCurrentStateInfo().IsName("F_Idle"));
  tanim->StopAllCoroutines();
}

}  // namespace
}  // namespace brisora
