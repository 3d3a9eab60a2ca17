/*
 * Checks which sorting layer and order the character sorters write to the sprite renderers of a
 * front or side rig. A test builds a rig from the layout table, adds a sorter to it, mostly
 * overwrites the sorting with junk values, triggers a pass and reads the result back by renderer
 * name. Passes start directly through Render, or indirectly through part events, setters, enabling
 * or the first frame. The fixture keeps the simulated app and its scope alive for the whole test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "avatar/sort/CharacterAccSpriteSort.h"
#include "avatar/sort/CharacterFrontSpriteSort.h"
#include "avatar/sort/CharacterSideSpriteSort.h"
#include "avatar/catalog/CharacterSpriteRenderDataContainer.h"
#include "platform/core/Harness.h"
#include "platform/render/SortingLayers.h"

namespace brisora {
namespace {

using Dir = CharacterDirectionType;
using platform::GameObject;
using platform::render::SpriteRenderer;

constexpr const char* kMain = "CHARACTER_CODY";
constexpr const char* kBack = "CHARACTER_SKIN_BACK_CODY";

// Layer and order are compared as one value, because an order has a meaning only within its layer:
// kMain -1 and kBack -1 are different places.
struct Sorting {
  std::string layer;
  int order = 0;
  bool operator==(const Sorting&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Sorting& s) { return os << s.layer << "/" << s.order; }

char Letter(Dir view) { return view == Dir::F ? 'f' : 's'; }

class SpriteSort : public ::testing::Test {
 protected:
  SpriteSort() : app_(h_.AddApp()), scope_(app_) {}

  // A rig root holding one renderer per layout row of the view, hung under its parent bone, with
  // the row's sorting, plus the body accessory's back picture the layout does not list.
  GameObject* BuildRig(Dir view) {
    GameObject* root = app_.CreateGameObject(std::string("rig_") + Letter(view));
    std::map<std::string, GameObject*> bones;
    for (const auto& row : CharacterSpriteRenderDataContainer::Datas()) {
      if (row.direction != std::string(1, view == Dir::F ? 'F' : 'S')) continue;
      // The reference points into the map: operator[] inserts a null entry for a new parent name
      // and the assignment below fills it, so rows with the same parent share one bone.
      GameObject*& bone = bones[row.parent];
      if (!bone) bone = app_.CreateGameObject(row.parent, root);
      AddRenderer(row.name, bone, row.sortLayerName, row.sortOrder);
    }
    // Starts at kMain 70, so both outcomes can be recognised: the main sorters move it to kBack
    // -1, while the accessory-only sorter leaves it where it is.
    AddRenderer(std::string("renderer_") + Letter(view) + "_accessory_body_back", root, kMain, 70);
    return root;
  }
  SpriteRenderer* AddRenderer(const std::string& name, GameObject* parent, const std::string& layer, int order) {
    auto* r = app_.CreateGameObject(name, parent)->AddComponent<SpriteRenderer>();
    r->set_sortingLayerName(layer);
    r->set_sortingOrder(order);
    return r;
  }
  static std::vector<SpriteRenderer*> Renderers(GameObject* root) {
    return root->GetComponentsInChildren<SpriteRenderer>(true);
  }
  // Writes values that no test expects from a pass, so a renderer the sorter fails to reach keeps
  // Default/999 and cannot match by luck through the layout values BuildRig gave it.
  static void Scramble(GameObject* root) {
    for (auto* r : Renderers(root)) {
      r->set_sortingLayerName("Default");
      r->set_sortingOrder(999);
    }
  }
  // Puts the view letter into a view-neutral name. For the front view, layer_hip becomes
  // layer_f_hip and renderer_skirt_hip becomes renderer_f_skirt_hip: the first word picks the
  // prefix, and the rest is taken from the first underscore on. The suffix must contain an
  // underscore, otherwise substr throws.
  static Sorting Of(GameObject* root, Dir view, const std::string& suffix) {
    const std::string name = (suffix.starts_with("layer") ? "layer_" : "renderer_") + std::string(1, Letter(view)) +
                             suffix.substr(suffix.find('_'));
    for (auto* r : Renderers(root))
      if (r->gameObject()->name() == name) return {r->sortingLayerName(), r->sortingOrder()};
    ADD_FAILURE() << "no renderer " << name;
    return {};
  }
  template <class Sorter>
  Sorter* AddSorter(GameObject* rig) {
    return rig->AddComponent<Sorter>();
  }

  // Declaration order matters: the app is added to the harness first, then the scope is opened on
  // it. Destruction runs the other way and closes the scope before the harness goes.
  platform::Harness h_;
  platform::App& app_;
  platform::App::Scope scope_;
};

TEST_F(SpriteSort, BackLayerIsDefinedBelowTheMainLayer) {
  using platform::render::SortingLayers;
  for (const char* name : {kBack, kMain, "CHARACTER_SKIN", "CHARACTER_ACCESORRY", "CHARACTER_BACKGROUND"})
    EXPECT_TRUE(SortingLayers::Exists(name)) << name;
  EXPECT_LT(SortingLayers::ValueOf(kBack), SortingLayers::ValueOf(kMain));
}

// With no shirt tucking, the head accessory in front and no pose flags, a pass gives every
// renderer of both views what the layout resource says, whatever it had before.
TEST_F(SpriteSort, NeutralPassReproducesTheLayoutResourceInBothViews) {
  ASSERT_FALSE(CharacterSpriteRenderDataContainer::Datas().empty());
  for (Dir view : {Dir::F, Dir::S}) {
    GameObject* rig = BuildRig(view);
    // The branches yield pointers to sibling classes, which have no common type, so one is cast to
    // the base and the other converts to it.
    CharacterSpriteSort* sorter = view == Dir::F ? static_cast<CharacterSpriteSort*>(AddSorter<CharacterFrontSpriteSort>(rig))
                                                 : AddSorter<CharacterSideSpriteSort>(rig);
    Scramble(rig);
    // Off by default, which would send the head accessory to kBack -1 and contradict its layout
    // row; the other flags keep their defaults.
    sorter->isFrontHeadAcc = true;
    sorter->Render();
    int checked = 0;
    for (const auto& row : CharacterSpriteRenderDataContainer::Datas()) {
      if (row.direction != (view == Dir::F ? "F" : "S")) continue;
      auto* r = rig->FindChild(row.parent + "/" + row.name)->GetComponent<SpriteRenderer>();
      EXPECT_EQ((Sorting{r->sortingLayerName(), r->sortingOrder()}), (Sorting{row.sortLayerName, row.sortOrder}))
          << row.name;
      ++checked;
    }
    // Guards the loop itself: a filter that matched too few rows would otherwise let the test pass
    // with little compared.
    EXPECT_EQ(checked, 56);
    EXPECT_EQ(Of(rig, view, "renderer_accessory_body_back"), (Sorting{kBack, -1}));
    // Idempotent.
    sorter->Render();
    EXPECT_EQ(Of(rig, view, "renderer_skirt_hip"), (Sorting{kMain, 30}));
  }
}

// Flag combinations, and the renderers whose sorting they decide, in each view.
TEST_F(SpriteSort, FlagsPickTheOrdersOfEachView) {
  struct Case {
    const char* what;
    Dir view;
    std::function<void(CharacterSpriteSort&)> flags;
    std::vector<std::pair<std::string, Sorting>> expected;
  };
  // Builds a setter for the front pose flags. The inner lambda copies d because it runs after
  // front has returned, and its unchecked cast is valid only in rows with Dir::F, for which the
  // loop adds a front sorter. Writing the field directly leaves the sorting to the loop's Render.
  auto front = [](FrontSortData d) {
    return [d](CharacterSpriteSort& s) { static_cast<CharacterFrontSpriteSort&>(s).sortData = d; };
  };
  const auto tucked = [](CharacterSpriteSort& s) { s.isShirtTucking = true; };
  const auto none = [](CharacterSpriteSort&) {};
  // Front trousers run 27, 28, 29 from hip to shin and rise by ten to 37, 38, 39 when the shirt is
  // tucked. The side view has no fixed step: its hip goes from 24 to 32, its left thigh from 6 to
  // 12. A front skirt sits at 30, over the shirt at 41 and over the outer at 46, and the outer
  // flag wins when both are set. A front-view arm behind the body uses -4 to 1, grouped by layer,
  // inner and outer; the other arm uses 46 to 51 with the whole forearm above the upper arm.
  const Case cases[] = {
      {"shirt tucked", Dir::F, tucked,
       {{"renderer_pant_hip", {kMain, 37}}, {"renderer_pant_l_thigh", {kMain, 38}}, {"renderer_pant_r_thigh", {kMain, 38}},
        {"renderer_pant_l_shin", {kMain, 39}}, {"renderer_pant_r_shin", {kMain, 39}}, {"layer_hip", {kMain, 2}},
        {"layer_l_thigh", {kMain, 3}}, {"renderer_shoes_r_shin", {kMain, 25}}, {"renderer_socks_l_thigh", {kMain, 20}}}},
      {"shirt tucked", Dir::S, tucked,
       {{"renderer_pant_hip", {kMain, 32}}, {"renderer_pant_l_thigh", {kMain, 12}}, {"renderer_pant_l_shin", {kMain, 13}},
        {"renderer_pant_r_thigh", {kMain, 33}}, {"renderer_pant_r_shin", {kMain, 34}}, {"layer_hip", {kMain, 8}},
        {"layer_r_thigh", {kMain, 10}}, {"renderer_shoes_l_thigh", {kMain, 4}}, {"renderer_socks_r_shin", {kMain, 26}}}},
      {"not tucked", Dir::F, none, {{"renderer_pant_hip", {kMain, 27}}, {"renderer_pant_r_shin", {kMain, 29}}}},
      {"not tucked", Dir::S, none, {{"renderer_pant_hip", {kMain, 24}}, {"renderer_pant_l_thigh", {kMain, 6}}}},
      {"skirt over shirt and outer", Dir::F, [](CharacterSpriteSort& s) { s.isSkirtShirtTucking = s.isSkirtOverOuter = true; },
       {{"renderer_skirt_hip", {kMain, 46}}}},
      {"skirt over shirt and outer", Dir::S, [](CharacterSpriteSort& s) { s.isSkirtShirtTucking = s.isSkirtOverOuter = true; },
       {{"renderer_skirt_hip", {kMain, 54}}}},
      {"skirt over outer only", Dir::F, [](CharacterSpriteSort& s) { s.isSkirtOverOuter = true; },
       {{"renderer_skirt_hip", {kMain, 46}}}},
      {"skirt over shirt", Dir::F, [](CharacterSpriteSort& s) { s.isSkirtShirtTucking = true; },
       {{"renderer_skirt_hip", {kMain, 41}}}},
      {"skirt over shirt", Dir::S, [](CharacterSpriteSort& s) { s.isSkirtShirtTucking = true; },
       {{"renderer_skirt_hip", {kMain, 39}}}},
      {"skirt under shirt", Dir::S, none, {{"renderer_skirt_hip", {kMain, 30}}}},
      {"head accessory at the back", Dir::F, none,
       {{"renderer_acc_head_head", {kBack, -1}}, {"renderer_accessory_body", {kMain, 70}},
        {"renderer_accessory_body_back", {kBack, -1}}}},
      {"head accessory at the back", Dir::S, none,
       {{"renderer_acc_head_head", {kBack, -1}}, {"renderer_accessory_body", {kMain, 70}},
        {"renderer_accessory_body_back", {kBack, -1}}}},
      {"head accessory in front", Dir::S, [](CharacterSpriteSort& s) { s.isFrontHeadAcc = true; },
       {{"renderer_acc_head_head", {kMain, 70}}}},
      {"right arm behind the body", Dir::F, front(FrontSortData(false, true, false, false)),
       {{"layer_r_upperarm", {kMain, -4}}, {"layer_r_forearm", {kMain, -3}}, {"renderer_inner_r_upperarm", {kMain, -2}},
        {"renderer_inner_r_forearm", {kMain, -1}}, {"renderer_outer_r_upperarm", {kMain, 0}},
        {"renderer_outer_r_forearm", {kMain, 1}}, {"layer_l_upperarm", {kMain, 46}}, {"layer_l_forearm", {kMain, 49}},
        {"renderer_inner_l_upperarm", {kMain, 47}}, {"renderer_inner_l_forearm", {kMain, 50}},
        {"renderer_outer_l_upperarm", {kMain, 48}}, {"renderer_outer_l_forearm", {kMain, 51}}}},
      {"left arm behind, right arm over left, right leg in front", Dir::F, front(FrontSortData(true, false, true, true)),
       {{"layer_l_upperarm", {kMain, -4}}, {"renderer_outer_l_forearm", {kMain, 1}}, {"layer_r_upperarm", {kMain, 46}},
        {"renderer_outer_r_forearm", {kMain, 51}}, {"layer_l_thigh", {kMain, 3}}, {"layer_r_shin", {kMain, 4}},
        {"renderer_pant_l_thigh", {kMain, 28}}, {"renderer_pant_r_thigh", {kMain, 28}}}},
      {"side pose flag", Dir::S, [](CharacterSpriteSort& s) { static_cast<CharacterSideSpriteSort&>(s).sortData.isLArmFrontBody = true; },
       {{"layer_l_upperarm", {kMain, -4}}, {"renderer_outer_l_forearm", {kMain, 1}}, {"layer_r_upperarm", {kMain, 55}},
        {"renderer_outer_r_forearm", {kMain, 60}}}},
      {"face and head use the front orders", Dir::S, none,
       {{"renderer_eye_left_head", {kMain, 12}}, {"renderer_eyebrow_right_head", {kMain, 13}},
        {"renderer_mouth_head", {kMain, 11}}, {"renderer_face_head", {kMain, 10}}, {"layer_head", {kMain, 9}},
        {"layer_neck", {kMain, 4}}, {"layer_torso", {kMain, 9}}}},
  };
  for (const Case& c : cases) {
    GameObject* rig = BuildRig(c.view);
    CharacterSpriteSort* sorter = c.view == Dir::F
                                      ? static_cast<CharacterSpriteSort*>(AddSorter<CharacterFrontSpriteSort>(rig))
                                      : AddSorter<CharacterSideSpriteSort>(rig);
    c.flags(*sorter);
    // Scrambling comes after the flags, so the values read below can come only from this Render.
    Scramble(rig);
    sorter->Render();
    for (const auto& [name, sorting] : c.expected)
      EXPECT_EQ(Of(rig, c.view, name), sorting) << c.what << " (" << Letter(c.view) << ") " << name;
    app_.DestroyImmediate(rig);
  }
}

// The part events reach the sorter once however often it is initialised, and re-sort at once.
TEST_F(SpriteSort, PartEventsStoreTheFlagAndReSortOnce) {
  GameObject* rig = BuildRig(Dir::F);
  auto* sorter = AddSorter<CharacterFrontSpriteSort>(rig);
  // The sorter is given the addresses of these events, so they must outlive it; the rig is
  // destroyed before they go out of scope.
  platform::Event<bool> accHead, pants, skirt, onepiece;
  sorter->partEvents = {&accHead, &pants, &skirt, &onepiece};
  for (int i = 0; i < 3; ++i) sorter->Init();
  // One handler per event gives 4 in total; subscribing again on every Init would give 12.
  EXPECT_EQ(accHead.Count() + pants.Count() + skirt.Count() + onepiece.Count(), 4u);

  // No Render call follows, so the changed layer shows that the handler itself runs the pass.
  accHead.Invoke(false);
  EXPECT_EQ(Of(rig, Dir::F, "renderer_acc_head_head"), (Sorting{kBack, -1}));
  accHead.Invoke(true);
  EXPECT_EQ(Of(rig, Dir::F, "renderer_acc_head_head"), (Sorting{kMain, 70}));

  pants.Invoke(true);
  EXPECT_EQ(Of(rig, Dir::F, "renderer_pant_hip"), (Sorting{kMain, 37}));
  sorter->Render();  // trousers taken off raise nothing: the flag stays
  EXPECT_EQ(Of(rig, Dir::F, "renderer_pant_l_shin"), (Sorting{kMain, 39}));
  sorter->set_IsShirtTucking(false);
  EXPECT_EQ(Of(rig, Dir::F, "renderer_pant_l_shin"), (Sorting{kMain, 29}));

  skirt.Invoke(true);
  EXPECT_EQ(Of(rig, Dir::F, "renderer_skirt_hip"), (Sorting{kMain, 41}));
  // The flag from the skirt event is still set, yet the skirt rises from 41 to 46, the order of a
  // skirt over the outer.
  onepiece.Invoke(true);
  EXPECT_EQ(Of(rig, Dir::F, "renderer_skirt_hip"), (Sorting{kMain, 46}));

  // A destroyed sorter leaves no handler behind.
  app_.DestroyImmediate(rig);
  EXPECT_EQ(accHead.Count() + pants.Count() + skirt.Count() + onepiece.Count(), 0u);
  accHead.Invoke(true);
}

// Pose flags: a front write re-sorts, a side write does not; enabling the sorter re-sorts.
TEST_F(SpriteSort, SortDataWritesAndEnablingReSortAsEachViewRequires) {
  GameObject* front = BuildRig(Dir::F);
  auto* fs = AddSorter<CharacterFrontSpriteSort>(front);
  fs->set_SortData(FrontSortData(false, true, false, false));
  EXPECT_EQ(Of(front, Dir::F, "layer_r_upperarm"), (Sorting{kMain, -4}));
  EXPECT_TRUE(fs->SortData().isRArmBackBody);

  GameObject* side = BuildRig(Dir::S);
  auto* ss = AddSorter<CharacterSideSpriteSort>(side);
  // Junk values make the absence of a pass visible: the side setter stores the flag but leaves
  // Default/999 in place.
  Scramble(side);
  ss->set_SortData(SideSortData(true));
  EXPECT_TRUE(ss->SortData().isLArmFrontBody);
  EXPECT_EQ(Of(side, Dir::S, "layer_l_upperarm"), (Sorting{"Default", 999}));

  // Switched off first so that switching on is a real change; the pass then uses the flag stored
  // above and puts the left arm at -4.
  ss->set_enabled(false);
  ss->set_enabled(true);
  EXPECT_EQ(Of(side, Dir::S, "layer_l_upperarm"), (Sorting{kMain, -4}));
  Scramble(side);
  ss->OnDidApplyAnimationProperties();
  EXPECT_EQ(Of(side, Dir::S, "renderer_skirt_hip"), (Sorting{kMain, 30}));
}

// A sorter that exists before its renderers, loses one, or has a renderer named otherwise.
TEST_F(SpriteSort, FindsRenderersCreatedLaterAndReplacedOnes) {
  GameObject* rig = app_.CreateGameObject("rig");
  auto* sorter = AddSorter<CharacterFrontSpriteSort>(rig);  // enabled before the rig is assembled
  // A pass over an empty rig must do no harm, and it must not settle the look-up for good:
  // renderers added below are sorted by the next pass.
  sorter->Render();
  GameObject* built = BuildRig(Dir::F);
  built->SetParent(rig);
  Scramble(rig);
  sorter->Render();
  EXPECT_EQ(Of(rig, Dir::F, "renderer_skirt_hip"), (Sorting{kMain, 30}));

  GameObject* hip = rig->FindChild("rig_f/bone_f_hip");
  app_.DestroyImmediate(hip->FindChild("renderer_f_skirt_hip"));
  // Same name and same bone but a new object: the sorter has to pick it up without a Rebind.
  SpriteRenderer* skirt = AddRenderer("renderer_f_skirt_hip", hip, "Default", 0);  // replaced between passes
  sorter->Render();
  EXPECT_EQ(skirt->sortingOrder(), 30);

  app_.DestroyImmediate(skirt->gameObject());
  sorter->Render();  // a missing renderer is skipped
  // Hung on the rig root instead of the hip bone, so the look-up cannot depend on one fixed path.
  skirt = AddRenderer("renderer_f_skirt_hip", rig, "Default", 0);
  sorter->Rebind();  // made after a pass: the rig asks for a new look-up
  sorter->Render();
  EXPECT_EQ(skirt->sortingOrder(), 30);

  SpriteRenderer* back = AddRenderer("bodyBack", rig, "Default", 0);
  // The name bodyBack does not follow the naming pattern, so its slot is assigned by hand. The
  // Rebind must keep that assignment, although the rig also holds renderer_f_accessory_body_back,
  // which does follow the pattern.
  sorter->SetRenderer(CharacterSpriteSort::Slot::AccBodyBack, back);
  sorter->Rebind();
  sorter->Render();
  EXPECT_EQ((Sorting{back->sortingLayerName(), back->sortingOrder()}), (Sorting{kBack, -1}));

  // A copy of the rig sorts its own renderers, not the original's.
  GameObject* copy = app_.Instantiate(*rig);
  auto* copySorter = copy->GetComponent<CharacterFrontSpriteSort>();
  ASSERT_NE(copySorter, nullptr);
  // Marks the originals with 5: if the copied sorter still pointed at them, its pass would turn
  // them into 30 and -1.
  skirt->set_sortingOrder(5);
  back->set_sortingOrder(5);
  copySorter->Render();
  EXPECT_EQ(skirt->sortingOrder(), 5);
  EXPECT_EQ(back->sortingOrder(), 5);
  EXPECT_EQ(copy->FindChild("renderer_f_skirt_hip")->GetComponent<SpriteRenderer>()->sortingOrder(), 30);
  EXPECT_EQ(copy->FindChild("rig_f/bone_f_head/layer_f_head")->GetComponent<SpriteRenderer>()->sortingOrder(), 9);
  EXPECT_EQ(copy->FindChild("bodyBack")->GetComponent<SpriteRenderer>()->sortingOrder(), -1);
}

// There is no Render call and no Scramble here. The single harness step starts the sorter, and
// untouched pictures can be recognised because they still have the sorting BuildRig gave them.
TEST_F(SpriteSort, AccessoryOnlySorterMovesAccessoriesToTheirLayersWhenItStarts) {
  GameObject* rig = BuildRig(Dir::S);
  auto* sorter = rig->AddComponent<CharacterAccSpriteSort>();
  // Has to be set before the step below, in which the sorter starts and does its work.
  sorter->directionType = Dir::S;
  h_.Step();
  const std::pair<const char*, Sorting> expected[] = {
      {"renderer_accessory_body", {"CHARACTER_ACCESORRY", 0}},
      {"renderer_accessory_ear", {"CHARACTER_ACCESORRY", 1}},
      {"renderer_accessory_mouth", {"CHARACTER_ACCESORRY", 2}},
      {"renderer_accessory_eye", {"CHARACTER_ACCESORRY", 3}},
      {"renderer_accessory_neck", {"CHARACTER_ACCESORRY", 5}},
      {"renderer_accessory_face", {"CHARACTER_ACCESORRY", 6}},
      {"renderer_acc_head_head", {"CHARACTER_ACCESORRY", 7}},
      {"renderer_accessory_background", {"CHARACTER_BACKGROUND", 0}},
      // Untouched: hands and the body accessory's back picture.
      {"renderer_acc_hand_l_hand", {kMain, 71}},
      {"renderer_acc_hand_r_hand", {kMain, 71}},
      {"renderer_accessory_body_back", {kMain, 70}},
  };
  for (const auto& [name, sorting] : expected) EXPECT_EQ(Of(rig, Dir::S, name), sorting) << name;
}

}  // namespace
}  // namespace brisora
