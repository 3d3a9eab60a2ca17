/*
 * Checks how avatar part codes turn into pictures, item counts, layout rows and emblems, first on
 * small hand-written catalogues and then on the shipped ones. A test builds an App on the
 * fixture's harness and enters its Scope before using the static lookups, because loaders, layout
 * rows and settings answer for the App in scope. Tests about picture names fill a container's
 * atlas fields by hand and never step, while tests that need a registered instance or the shipped
 * atlases step the harness so that the container starts. The emblem tests add a player whose
 * in-memory item list decides which emblem is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/kit/RoomKit.h"
#include "records/avatar/CharacterData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/catalog/CharacterSpriteRenderDataContainer.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "avatar/catalog/SubPartsLoader.h"
#include "online/player/User.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "tests/common/LogCapture.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {
namespace {

using Type = CharacterPartType;
using Dir = CharacterDirectionType;
using Container = CharacterSpriteContainer;
using platform::render::SpriteAtlas;

// Each entry carries only a name and leaves its other fields at their defaults. That is enough
// here, since the tests look at names, null entries and picture counts, never at pixels.
std::shared_ptr<SpriteAtlas> AtlasOf(const std::string& name, const std::vector<std::string>& sprites) {
  std::vector<SpriteAtlas::Entry> entries;
  for (const auto& s : sprites) entries.push_back({.name = s});
  return std::make_shared<SpriteAtlas>(name, std::move(entries));
}

// Names of the pictures, "-" for an empty entry.
std::vector<std::string> Names(const Container::Sprites& sprites) {
  // Keeps one string per slot, so a missing picture still holds its position and a comparison
  // checks order as well as content.
  std::vector<std::string> names;
  for (const auto& s : sprites) names.push_back(s ? s->name() : "-");
  return names;
}

constexpr auto kError = platform::LogLevel::Error;

// Owns the harness that the Apps of a test live in. Tests in the derived emblem fixture use the
// same helpers.
class PartCatalogue : public ::testing::Test {
 protected:
  // The pairs are resource path and file text. A catalogue left out of the list is absent for that
  // App, which is how tests reach the cases without a file.
  platform::App& AppWith(const std::vector<std::pair<std::string, std::string>>& files) {
    return h.AddAppWithResources(files);
  }
  // The component is only attached here. It becomes the instance, and gets atlases for its unset
  // fields, at a later harness step, so a test can still assign its own atlases first.
  Container* AddContainer(platform::App& app, const char* name = "CharacterSpriteContainer") {
    return app.CreateGameObject(name)->AddComponent<Container>();
  }
  platform::Harness h;
};

// Every lookup of the name table against an atlas pair holding exactly the names it should ask.
TEST_F(PartCatalogue, LookupsBuildTheNamesOfTheTableInOrderFromTheAtlasOfTheView) {
  using Lookup = Container::Sprites (Container::*)(int, Dir) const;
  // One row per lookup. The member pointer lets a single loop call them all, which works because
  // they share the signature of code and direction.
  struct Case {
    Lookup lookup;
    int code;
    std::vector<std::string> subNames;  // after "<code>_<view>"
  };
  const std::vector<Case> cases = {
      {&Container::GetEyeSprites, 140031, {"_eye_normal_left", "_eye_normal_right"}},
      {&Container::GetEmotoinEye, 610017, {"_eye_emotion_left", "_eye_emotion_right"}},
      {&Container::GetEyebrowSprites, 150002, {"_eyebrow_left", "_eyebrow_right"}},
      {&Container::GetMouthSprites, 160003, {"_mouth"}},
      {&Container::GetFaceSprites, 170011, {"_face"}},
      {&Container::GetBackHairSprites, 130037, {"_hair_back_colorable", "_hair_back_colored"}},
      {&Container::GetFrontHairSprites, 120004, {"_hair_front_colorable", "_hair_front_colored"}},
      {&Container::GetShoesSprites, 260001,
       {"_shoes_hip", "_shoes_thigh_left", "_shoes_thigh_right", "_shoes_shin_left", "_shoes_shin_right"}},
      {&Container::GetSocksSprites, 270001,
       {"_socks_hip", "_socks_thigh_left", "_socks_thigh_right", "_socks_shin_left", "_socks_shin_right"}},
      {&Container::GetAccHand, 330002, {"_accessory_hand_left", "_accessory_hand_right"}},
      {&Container::GetInnerSprites, 210001,
       {"_top_inner_torso", "_top_inner_upperarm_left", "_top_inner_upperarm_right", "_top_inner_forearm_left",
        "_top_inner_forearm_right", "_top_inner_overcollar"}},
      {&Container::GetOuterSprites, 220001,
       {"_top_outer_torso", "_top_outer_upperarm_left", "_top_outer_upperarm_right", "_top_outer_forearm_left",
        "_top_outer_forearm_right", "_top_outer_overcollar"}},
      {&Container::GetPantSprites, 230001,
       {"_bottom_pants_hip", "_bottom_pants_thigh_left", "_bottom_pants_thigh_right", "_bottom_pants_shin_left",
        "_bottom_pants_shin_right", "_bottom_pants_shirttucking_hip", "_bottom_pants_shirttucking_thigh_left",
        "_bottom_pants_shirttucking_thigh_right", "_bottom_pants_shirttucking_shin_left",
        "_bottom_pants_shirttucking_shin_right"}},
      {&Container::GetSkirtSprites, 240001, {"_bottom_skirt_skirt", "_bottom_skirt_shirttucking_skirt"}},
      {&Container::GetAccHead, 280004, {"_accessory_head_head_front", "_accessory_head_head_back"}},
      {&Container::GetAccEarSprites, 300001, {"_accessory_ear_normal", "_accessory_ear_skin"}},
      {&Container::GetAccBody, 340001, {"_accessory_body_torso_front", "_accessory_body_torso_back"}},
  };
  // The two lists share no name, as one holds "_f" and the other "_s" names. A lookup that asked
  // the atlas of the wrong view would therefore find nothing and show up as "-".
  std::vector<std::string> front, side;
  for (const Case& c : cases)
    for (const auto& sub : c.subNames) {
      front.push_back(std::to_string(c.code) + "_f" + sub);
      side.push_back(std::to_string(c.code) + "_s" + sub);
    }
  platform::App& app = AppWith({});
  platform::App::Scope s(app);
  Container* container = AddContainer(app);
  container->frontAtlas = AtlasOf("front", front);
  container->sideAtlas = AtlasOf("side", side);

  for (const Case& c : cases)
    for (Dir d : {Dir::F, Dir::S}) {
      // Built in table order, so a swapped left and right fails too. For 160003 the front view
      // expects "160003_f_mouth" and the side view "160003_s_mouth".
      std::vector<std::string> expected;
      for (const auto& sub : c.subNames)
        expected.push_back(std::to_string(c.code) + "_" + std::string(Container::DirectionLetter(d)) + sub);
      EXPECT_EQ(Names((container->*c.lookup)(c.code, d)), expected);
    }

  // Single accessories go through the sub-name form.
  container->frontAtlas = AtlasOf("front", {"320005_f_accessory_neck"});
  // The caller passes the atlas and the sub-names here. "_x" has no picture, yet the result keeps
  // two entries, the second one empty.
  EXPECT_EQ(Names(container->GetSpriteArray(320005, Dir::F, container->FrontAtlas(), {"_accessory_neck", "_x"})),
            (std::vector<std::string>{"320005_f_accessory_neck", "-"}));
}

TEST_F(PartCatalogue, MissingPicturesAndAtlasesGiveEmptyEntries) {
  platform::App& app = AppWith({});
  platform::App::Scope s(app);
  Container* container = AddContainer(app);
  // The last name belongs to the side view but sits in the front atlas. It must stay unused in
  // both views: the front view asks for "_f" names, and the side view does not fall back to the
  // front atlas.
  container->frontAtlas = AtlasOf("front", {"250029_f_onepiece_torso_front", "250029_f_onepiece_skirt",
                                            "250029_f_onepiece_overcollar", "250029_s_onepiece_hip"});
  const auto onepiece = Names(container->GetOnepieceSprites(250029, Dir::F));
  // The length is fixed at 20 whatever is found, so callers can address a onepiece piece by its
  // index.
  ASSERT_EQ(onepiece.size(), 20u);
  std::vector<std::string> expected(20, "-");
  // Three pictures exist, and they land in slots 0, 6 and 19 with gaps between them. A result that
  // packed the found pictures together would fail.
  expected[0] = "250029_f_onepiece_torso_front";
  expected[6] = "250029_f_onepiece_skirt";
  expected[19] = "250029_f_onepiece_overcollar";
  EXPECT_EQ(onepiece, expected);

  // No side atlas at all (a fixture folder ships none): every entry is empty, counts are 0.
  EXPECT_EQ(Names(container->GetOnepieceSprites(250029, Dir::S)), std::vector<std::string>(20, "-"));
  EXPECT_EQ(Container::GetPartSprite(nullptr, "x"), nullptr);
  EXPECT_EQ(container->GetEmoge(1), nullptr);
  EXPECT_EQ(container->GetEmogeCount(), 0);
  EXPECT_EQ(container->GetEmotionCount(), 0);
}

TEST_F(PartCatalogue, EmotionCountIsAQuarterOfTheEmotionAtlasRoundedDown) {
  platform::App& app = AppWith({});
  platform::App::Scope s(app);
  Container* container = AddContainer(app);
  // Each pair is picture count and expected emotions. 43 / 4 gives 10, so an incomplete last group
  // is not counted, and 3 pictures make no emotion at all.
  for (auto [pictures, emotions] : std::vector<std::pair<int, int>>{{40, 10}, {41, 10}, {43, 10}, {44, 11}, {3, 0}}) {
    std::vector<std::string> names;
    for (int i = 0; i < pictures; ++i) names.push_back("e" + std::to_string(i));
    container->emotionSpriteAtlas = AtlasOf("emotion", names);
    EXPECT_EQ(container->GetEmotionCount(), emotions) << pictures;
  }
  // The numbers have a gap on purpose. The count is the number of pictures, 3, and not the highest
  // number, 12, while GetEmoge looks up the number as part of the name.
  container->emogeSpriteAtlas = AtlasOf("emoge", {"studio_emoge_1", "studio_emoge_2", "studio_emoge_12"});
  EXPECT_EQ(container->GetEmogeCount(), 3);
  ASSERT_NE(container->GetEmoge(12), nullptr);
  EXPECT_EQ(container->GetEmoge(12)->name(), "studio_emoge_12");
  EXPECT_EQ(container->GetEmoge(0), nullptr);
}

TEST_F(PartCatalogue, FirstContainerToStartIsTheInstanceUntilItIsDestroyed) {
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  EXPECT_EQ(Container::Instance(), nullptr);
  // Attaching the component does not register it. The step that follows runs its start, and only
  // then does Instance() return it.
  Container* first = AddContainer(app, "first");
  h.Step();
  EXPECT_EQ(Container::Instance(), first);
  AddContainer(app, "second");
  h.Step();
  EXPECT_EQ(Container::Instance(), first);

  // The step lets the destruction take effect before the instance is read again. Registration
  // happens at start only, so "second", which started while the place was taken, does not inherit
  // it, but a container started afterwards does.
  platform::Destroy(first->gameObject());
  h.Step();
  EXPECT_EQ(Container::Instance(), nullptr);  // the one already started stays unregistered
  Container* third = AddContainer(app, "third");
  h.Step();
  EXPECT_EQ(Container::Instance(), third);
  // Unset fields were filled with the shipped atlases.
  EXPECT_NE(third->FrontAtlas(), nullptr);
  EXPECT_NE(third->SideAtlas(), nullptr);
  EXPECT_GE(third->GetEmotionCount(), 17);  // the closed eyes blinking shows are there
  EXPECT_GT(third->GetEmogeCount(), 0);
}

// Covers each state a catalogue can be in: filled, empty, holding only codes below the base, far
// above the range, unparsable and absent. The rows in Item/ItemData.json are there to show that
// the item catalogue has no influence on these counts.
TEST_F(PartCatalogue, ItemCountsComeFromTheLargestCatalogueCode) {
  testkit::LogCapture log;
  platform::App& app = AppWith({
      {"CodyData/ONEPIECE_data.json",
       R"({"data":[{"itemCode":250003},{"itemCode":250029,"suffix":"a"},{"itemCode":250007},{"itemCode":250029,"suffix":"b"}]})"},
      {"CodyData/SHOES_data.json", R"({"data":[]})"},
      {"CodyData/SOCKS_data.json", R"({"data":[{"itemCode":100}]})"},  // below the base code
      {"CodyData/EYE_data.json", R"({"data":[{"itemCode":149998},{"itemCode":2000000}]})"},
      {"CodyData/FACE_data.json", R"({"data": [1,)"},
      {"CodyData/ACCESSORY_HEAD_data.json", R"({"data":[{"itemCode":280004}]})"},
      {"CodyData/ACCESSORY_BACKGROUND_data.json", R"({"data":[{"itemCode":360002}]})"},
      {"Item/ItemData.json", R"({"data":[{"itemCode":120005},{"itemCode":170003,"itemType":"FACE"}]})"},
  });
  platform::App::Scope s(app);
  // hasRows tells whether Datas() is non-null, which means the catalogue was read, not that it has
  // entries: SHOES has an empty list and still expects true.
  struct Case {
    Type type;
    int count, maxCode;
    bool hasRows;
  };
  // The count is the largest code minus the type's base, not the number of rows: ONEPIECE has four
  // rows but 250029 - 250000 = 29. A readable catalogue without a usable code counts as 1, with
  // base + 1 as its largest code. Without a readable catalogue the count is 0 and the largest code
  // is the base itself.
  for (const Case& c : std::vector<Case>{{Type::ONEPIECE, 29, 250029, true},
                                         {Type::SHOES, 1, 260001, true},
                                         {Type::SOCKS, 1, 270001, true},
                                         {Type::EYE, 2000000 - 140000, 2000000, true},
                                         {Type::FACE, 0, 170000, false},
                                         {Type::HAIR_FRONT, 0, 120000, false},
                                         {Type::SKIN, 0, 0, false}}) {
    ItemPartDataLoader* loader = ItemPartDataContainer::GetLoader(c.type);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->NowPartType(), c.type);
    EXPECT_EQ(loader->Datas() != nullptr, c.hasRows) << static_cast<int>(c.type);
    EXPECT_EQ(loader->GetItemCount(), c.count) << static_cast<int>(c.type);
    EXPECT_EQ(loader->GetMaxItemCode(), c.maxCode) << static_cast<int>(c.type);
  }
  // There are 23 loaders, for type values 0 to 22, so 23 is the first value past the end and must
  // give null.
  EXPECT_EQ(ItemPartDataContainer::PartLoaders().size(), 23u);
  EXPECT_EQ(ItemPartDataContainer::GetLoader(static_cast<Type>(23)), nullptr);
  // 280004 - 280000 plus 360002 - 360000. The remaining accessory catalogues are absent in this
  // App and add nothing.
  EXPECT_EQ(ItemPartDataContainer::GetAccItemCount(), 4 + 2);
  // The face loader has been queried several times by now, yet the failure is logged once. The
  // absent catalogues log no error.
  EXPECT_EQ(log.Count(kError), 1);  // the broken face catalogue

  // Rows that share a code all come back, in file order, even though another code stands between
  // them.
  const auto rows = ItemPartDataContainer::GetLoader(Type::ONEPIECE)->GetItemPartDatas(250029);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->suffix, "a");
  EXPECT_EQ(rows[1]->suffix, "b");
  EXPECT_TRUE(ItemPartDataContainer::GetLoader(Type::FACE)->GetItemPartDatas(170003).empty());

  // The avatar-wide count is the catalogue's, kept inside the type's code range; none without one.
  EXPECT_EQ(Container::GetItemCount(Type::ONEPIECE), 29);
  // The loader itself reported 1860000 for EYE. The container cuts that down so that base plus
  // count cannot run into the codes of the next type.
  EXPECT_EQ(Container::GetItemCount(Type::EYE), Container::kCodeRange - 1);
  EXPECT_EQ(Container::GetItemCount(Type::HAIR_FRONT), 0);
  EXPECT_EQ(Container::GetItemCount(Type::FACE), 0);
  EXPECT_EQ(Container::GetItemCount(Type::SKIN), 0);
}

TEST_F(PartCatalogue, HandOfAHandAccessoryComesFromItsFirstCatalogueRow) {
  const char* hands = R"({"data":[{"itemCode":330005,"suffix":"LEFT"},{"itemCode":330005,"suffix":"RIGHT"},
                                  {"itemCode":330006,"suffix":"RIGHT"}]})";
  platform::App& app = AppWith({{"CodyData/ACCESSORY_HAND_data.json", hands}});
  platform::App::Scope s(app);
  // The hook is static and may still be set from an earlier test. Clearing it makes the assertion
  // below prove that Init installs it.
  CharacterData::handSuffixOf = nullptr;
  ItemPartDataContainer::Init();
  ASSERT_TRUE(CharacterData::handSuffixOf);

  CharacterData left;
  // 330005 has a LEFT row followed by a RIGHT row, and the first decides. Comparing whole objects
  // also proves that no other field was touched.
  left.acc_leftHand = 330005;
  EXPECT_EQ(CharacterData::GetCharacterData(Type::ACCESSORY_HAND, 330005), left);
  CharacterData right;
  right.acc_rightHand = 330006;
  EXPECT_EQ(CharacterData::GetCharacterData(Type::ACCESSORY_HAND, 330006), right);
  // A code without a catalogue row has no known hand, so the result equals a default object
  // instead of guessing a side.
  EXPECT_EQ(CharacterData::GetCharacterData(Type::ACCESSORY_HAND, 330007), CharacterData());

  // The hook answers from the catalogue of the App that asks.
  platform::App& other = AppWith({});
  // The inner scope makes this App the current one while the hook installed earlier stays in
  // place. 330005 has a row in the first App but none here, so an answer cached from the first App
  // would fail.
  platform::App::Scope so(other);
  EXPECT_EQ(CharacterData::GetCharacterData(Type::ACCESSORY_HAND, 330005), CharacterData());
}

TEST_F(PartCatalogue, LayoutRowsAreFoundByNameAndAMissIsLogged) {
  // Two rows share a name. Lookup returns the first, while Datas() keeps both.
  platform::App& app = AppWith({{"CodyData/CharacterSpriteRenderData.json", R"({"data":[
    {"name":"renderer_f_mouth_head","parent":"bone_f_head","sortLayerName":"CHARACTER_CODY","sortOrder":11},
    {"name":"renderer_f_mouth_head","parent":"second","sortOrder":99}]})"}});
  platform::App::Scope s(app);
  // Opened before the first lookup, so the zero check after the hit and the single text after the
  // miss cover everything these lookups log.
  testkit::LogCapture log;
  const CharacterSpriteRenderData* row = CharacterSpriteRenderDataContainer::GetDataToName("renderer_f_mouth_head");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->parent, "bone_f_head");
  EXPECT_EQ(row->sortOrder, 11);
  EXPECT_EQ(log.Count(kError), 0);
  EXPECT_EQ(CharacterSpriteRenderDataContainer::GetDataToName("renderer_f_nose_head"), nullptr);
  EXPECT_EQ(log.Texts(kError), (std::vector<std::string>{"no sprite render data of that name"}));
  EXPECT_EQ(CharacterSpriteRenderDataContainer::Datas().size(), 2u);
}

// The shipped layout has a row for every renderer the rig builds or finds, in both views.
TEST_F(PartCatalogue, ShippedLayoutCoversTheRigRenderers) {
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  // Spells out the full set of expected names: 56 per view, 112 in all. A renderer added to the
  // rig needs its name here as well as its row in the layout.
  std::vector<std::string> names;
  for (const char* v : {"f", "s"}) {
    const std::string r = std::string("renderer_") + v + "_";
    for (const char* n : {"eye_left_head", "eye_right_head", "eyebrow_left_head", "eyebrow_right_head", "mouth_head",
                          "face_head", "front_hair_head", "front_hair_skin_head", "back_hair_head",
                          "back_hair_skin_head", "skirt_hip", "acc_head_head", "acc_hand_l_hand", "acc_hand_r_hand"})
      names.push_back(r + n);
    // These seven accessories follow one naming pattern. Head and hand accessories do not, so they
    // are listed by their full names above.
    for (const char* acc : {"eye", "ear", "mouth", "neck", "face", "body", "background"})
      names.push_back(r + "accessory_" + acc);
    for (const char* top : {"inner", "outer"})
      for (const char* p : {"torso", "l_forearm", "l_upperarm", "r_forearm", "r_upperarm"})
        names.push_back(r + top + "_" + p);
    for (const char* p : {"hip", "l_shin", "l_thigh", "r_shin", "r_thigh"}) names.push_back(r + "pant_" + p);
    for (const char* leg : {"shoes", "socks"})
      for (const char* p : {"l_shin", "l_thigh", "r_shin", "r_thigh"}) names.push_back(r + leg + "_" + p);
    for (const char* p : {"head", "torso", "hip", "neck", "l_upperarm", "l_forearm", "r_upperarm", "r_forearm",
                          "l_thigh", "l_shin", "r_thigh", "r_shin"})
      names.push_back(std::string("layer_") + v + "_" + p);
  }
  testkit::LogCapture log;
  for (const auto& name : names) {
    const CharacterSpriteRenderData* row = CharacterSpriteRenderDataContainer::GetDataToName(name);
    ASSERT_NE(row, nullptr) << name;
    // The letter after the first underscore is the view, so "renderer_f_mouth_head" must hang on a
    // parent starting with "bone_f_". This catches rows attached to the skeleton of the other
    // view.
    EXPECT_EQ(row->parent.rfind(std::string("bone_") + name[name.find('_') + 1] + "_", 0), 0u) << name;
  }
  // Every name was found and the names are distinct, so equal sizes mean the layout has no extra
  // and no duplicate rows.
  EXPECT_EQ(CharacterSpriteRenderDataContainer::Datas().size(), names.size());
  EXPECT_EQ(CharacterSpriteRenderDataContainer::GetDataToName("renderer_s_back_hair_head")->sortLayerName,
            "CHARACTER_SKIN_BACK_CODY");
  EXPECT_EQ(CharacterSpriteRenderDataContainer::GetDataToName("renderer_s_outer_r_forearm")->sortOrder, 60);
  EXPECT_EQ(log.Count(kError), 0);
}

// The shipped catalogues and atlases agree with the item catalogue and with each other.
TEST_F(PartCatalogue, ShippedCataloguesMatchTheItemsAndTheirPictures) {
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  Container* container = AddContainer(app);
  h.Step();
  // Covers types 1 to 22. SKIN is checked separately after the loop.
  for (int t = 1; t <= 22; ++t) {
    const auto type = static_cast<Type>(t);
    // Starting at the base code makes the expected count 0 for a type that has no items.
    int largest = Container::GetPartCode(type);
    for (const ItemData& row : ItemDataContainer::ItemDataList())
      if (row.ItemType() == type) {
        largest = std::max(largest, row.itemCode);
        // An item needs exactly one part row: none would leave it without part data, and two would
        // make the choice depend on file order.
        EXPECT_EQ(ItemPartDataContainer::GetLoader(type)->GetItemPartDatas(row.itemCode).size(), 1u) << row.itemCode;
      }
    EXPECT_EQ(Container::GetItemCount(type), largest - Container::GetPartCode(type)) << t;
  }
  EXPECT_EQ(Container::GetItemCount(Type::ONEPIECE), 29);
  EXPECT_EQ(ItemPartDataContainer::GetLoader(Type::SKIN)->GetItemCount(), 0);

  // The side view of back hair 130037 asks the side atlas, colourable layer first.
  EXPECT_EQ(Names(container->GetBackHairSprites(130037, Dir::S)),
            (std::vector<std::string>{"130037_s_hair_back_colorable", "130037_s_hair_back_colored"}));
  EXPECT_EQ(Names(container->GetOnepieceSprites(250029, Dir::F)).front(), "250029_f_onepiece_torso_front");
  // A hand item has the picture of its catalogue hand only, in both views.
  for (const ItemPartData& row : *ItemPartDataContainer::GetLoader(Type::ACCESSORY_HAND)->Datas())
    for (Dir d : {Dir::F, Dir::S}) {
      // Slot 0 is the left hand and slot 1 the right. Both directions of the comparison matter:
      // the named hand must have a picture and the other must have none.
      const auto hand = container->GetAccHand(row.itemCode, d);
      EXPECT_EQ(hand[0] != nullptr, row.suffix == "LEFT") << row.itemCode;
      EXPECT_EQ(hand[1] != nullptr, row.suffix == "RIGHT") << row.itemCode;
    }
  // The size is asserted first because the next line indexes the second entry.
  ASSERT_EQ(container->GetEmotoinEye(610017, Dir::S).size(), 2u);
  EXPECT_NE(container->GetEmotoinEye(610017, Dir::S)[1], nullptr);
}

// Emblems on a player state without a backend (saves stay in memory).
class Emblems : public PartCatalogue {
 protected:
  // Order matters: the App must exist before the scope is entered, and the hooks are in place
  // before the User component starts in the step. The scope is a member so that it lasts for the
  // whole test, and it is destroyed before the harness because members of the derived class go
  // first.
  void Start(const char* setting) {
    app = &AppWith({{"Setting/SubPartsSetting.json", setting}});
    scope.emplace(*app);
    testkit::InstallPlayerHooks();
    user = app->CreateGameObject("User")->AddComponent<User>();
    h.Step();
  }
  // Adds owned emblems directly to the player's list, without going through saving. The order of
  // the codes is the order of ownership, which decides ties.
  void Own(std::initializer_list<int> codes) {
    for (int code : codes)
      user->userData.userItemDatas.push_back(
          {static_cast<int>(user->userData.userItemDatas.size()), std::to_string(code), UserItemType::emblem, code});
  }
  platform::App* app = nullptr;
  std::optional<platform::App::Scope> scope;
  User* user = nullptr;
};

// Set up for the edge cases: 700002 and 700003 tie at 30, 700004 has a negative order, and the
// second entry for 700003 must be ignored in favour of the first.
constexpr const char* kEmblems = R"({"thumbnailAtlas":"Emblem","emblemPartInfos":[
  {"itemCode":700001,"thumbnail":"emblem_700001","order":10},
  {"itemCode":700002,"thumbnail":"emblem_700002","order":30},
  {"itemCode":700003,"thumbnail":"emblem_700003","order":30},
  {"itemCode":700004,"thumbnail":"emblem_700004","order":-1},
  {"itemCode":700003,"thumbnail":"second","order":90}]})";

TEST_F(Emblems, TheHighestOrderIsShownAndTheEarlierOwnedWinsATie) {
  Start(kEmblems);
  const SubPartsLoader& loader = SubPartsLoader::Instance();
  EXPECT_EQ(loader.GetUserEmblemParts(), nullptr);
  EXPECT_EQ(loader.GetUserEmblemCode(), 0);
  EXPECT_EQ(loader.GetEmblemParts(700003)->thumbnail, "emblem_700003");  // the first entry of a code
  EXPECT_EQ(loader.GetSubParts(SubPartsType::EMBLEM, 700002)->order, 30);
  // Only the emblem type has entries here, so another type gives null even for a code that exists
  // as an emblem.
  EXPECT_EQ(loader.GetSubParts(static_cast<SubPartsType>(1), 700002), nullptr);
  EXPECT_EQ(loader.GetEmblemParts(799999), nullptr);

  Own({700004});  // order -1 never shows
  EXPECT_EQ(loader.GetUserEmblemParts(), nullptr);
  // Not an emblem item, though its value equals an emblem code. If it counted, 700002 would be
  // owned before 700003 and would win the tie.
  user->userData.userItemDatas.push_back({1, "ChangeNickTicket", UserItemType::inapp, 700002});
  // 799999 has no entry and is skipped, 700001 leads with 10, 700003 replaces it with 30, and
  // 700002 only equals 30, so it does not take over.
  Own({799999, 700001, 700003, 700002});
  EXPECT_EQ(loader.GetUserEmblemCode(), 700003);
}

TEST_F(Emblems, SavingRecordsTheCodeOnceAsAnEmblemItem) {
  Start(kEmblems);
  SubPartsLoader::Instance().SaveEmblemParts(700002);
  // The repeated save must find the existing item and add nothing, which the size check below
  // confirms.
  SubPartsLoader::Instance().SaveEmblemParts(700002);
  ASSERT_EQ(user->userData.userItemDatas.size(), 1u);
  const UserItemData& item = user->userData.userItemDatas[0];
  EXPECT_EQ(item.key, "700002");
  EXPECT_EQ(item.type, UserItemType::emblem);
  EXPECT_EQ(item.v, 700002);
  // The saved emblem is shown at once, without another step or a reload.
  EXPECT_EQ(SubPartsLoader::Instance().GetUserEmblemCode(), 700002);
}

TEST_F(Emblems, BrokenSettingOrNoPlayerGivesNone) {
  // Opened before Start so that an error logged while the App comes up is counted as well.
  testkit::LogCapture log;
  Start("{\"emblemPartInfos\": [");
  EXPECT_TRUE(SubPartsLoader::Instance().Setting().emblemPartInfos.empty());
  const auto errors = log.Texts(kError);
  // Counts by the start of the text, so the parser's details may follow and other errors do not
  // disturb the result.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.starts_with("emblem catalogue unreadable"); }),
            1);
  Own({700001});
  EXPECT_EQ(SubPartsLoader::Instance().GetUserEmblemParts(), nullptr);

  // This App has a valid setting but no User, so the null below comes from the missing player and
  // not from an unreadable catalogue.
  platform::App& bare = AppWith({{"Setting/SubPartsSetting.json", kEmblems}});
  platform::App::Scope s(bare);
  SubPartsLoader::Instance().SaveEmblemParts(700001);  // no player: nothing to record, no crash
  EXPECT_EQ(SubPartsLoader::Instance().GetUserEmblemParts(), nullptr);
}

TEST_F(PartCatalogue, ShippedEmblemsHaveTheirThumbnails) {
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  const auto& infos = SubPartsLoader::Instance().Setting().emblemPartInfos;
  ASSERT_FALSE(infos.empty());
  std::set<int> codes;
  for (const SubPartsInfo& info : infos) {
    // insert reports false in second when the code is already there, so a duplicate is named by
    // its code. A later duplicate would never be reached by lookup.
    EXPECT_TRUE(codes.insert(info.itemCode).second) << info.itemCode;
    // A negative order keeps an emblem from ever being shown.
    EXPECT_GE(info.order, 0) << info.itemCode;
    const auto thumbnail = SubPartsLoader::Instance().GetThumbnail(info);
    ASSERT_NE(thumbnail, nullptr) << info.thumbnail;
    EXPECT_EQ(thumbnail->name(), info.thumbnail);
  }
}

}  // namespace
}  // namespace brisora
