/*
 * Turns two compiled-in tables of avatars into JSON texts of the form {"data": [...]}. A table row
 * goes through Make, which builds a CharacterData from it, and then through ListJson, which
 * serializes the avatar and appends it in table order. Each text is built on the first call of its
 * accessor and kept, so later calls hand out the same string.
 */
#include "online/player/BuiltInAvatars.h"

#include <initializer_list>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "records/avatar/CharacterPartCodes.h"
#include "platform/data/JsonArrayData.h"

namespace brisora {

namespace {

struct Rgb {
  int r, g, b;
};

// One table row, filled by position, so a member added in the middle shifts the meaning of the
// rows in both tables. `worn` only refers to its numbers and does not own them: rows are meant to
// be used up inside the ListJson call, not stored.
struct Avatar {
  const char* name;
  int hearts;
  int skin;
  Rgb front, back;
  std::initializer_list<int> worn;  // hand accessories are held in the right hand
};

CharacterData Make(const Avatar& a) {
  CharacterData c;
  c.name = a.name;
  c.heartCount = a.hearts;
  c.skinColorIndex = a.skin;
  c.frontHairSkinColor = CharacterColor::FromBytes(a.front.r, a.front.g, a.front.b);
  c.backHairSkinColor = CharacterColor::FromBytes(a.back.r, a.back.g, a.back.b);
  // Rows list bare item codes because the type is worked out here from the code. A type for which
  // a row has no code keeps what a fresh CharacterData holds.
  for (int code : a.worn) c.SetItemCode(code, CharacterPartCodes::TypeOfCode(code), true);
  return c;
}

// Records of the list carry the profile members too, which avatar records ignore.
std::string ListJson(std::initializer_list<Avatar> avatars) {
  platform::data::OrderedJson list = platform::data::OrderedJson::array();
  for (const Avatar& a : avatars) {
    platform::data::OrderedJson j = platform::data::ToJson(Make(a));
    // Written after ToJson, so these four members are present and empty whatever the avatar's own
    // JSON contains.
    for (const char* k : {"profileURL256", "profileURL32", "profileText", "profileChangeDate"}) j[k] = "";
    list.push_back(std::move(j));
  }
  return platform::data::JsonDump(platform::data::OrderedJson{{"data", std::move(list)}});
}

}  // namespace

const std::string& BuiltInAvatars::NpcJson() {
  // A local static is built once even if several threads call at the same time, and the returned
  // reference stays valid after the call.
  static const std::string text = ListJson({
      {"theHidden", 0, 3, {208, 130, 128}, {191, 121, 137},
       {150002, 140031, 170011, 130037, 120032, 250029, 260030, 270013, 280021, 340005}},
      // The world's walkers.
      {"npcGardener", 0, 2, {130, 101, 83}, {130, 101, 83},
       {150004, 140007, 160001, 130008, 120009, 210011, 240006, 260008, 270004, 280010}},
      {"npcWalker", 0, 9, {46, 51, 60}, {46, 51, 60}, {150006, 140012, 160005, 130015, 120014, 210008, 220013, 230010, 260012}},
      // The hosts of the room games.
      {"npcQuizHost", 0, 0, {130, 101, 83}, {130, 101, 83},
       {150005, 140013, 160017, 170004, 130021, 250026, 260028, 270008, 280016, 320003}},
      {"npcQuizGuide", 0, 6, {238, 222, 200}, {238, 222, 200},
       {150008, 140033, 160014, 130026, 120025, 220046, 230022, 260004, 270005, 210015}},
      {"npcVoteHost", 0, 8, {235, 169, 101}, {130, 101, 83},
       {150012, 140013, 160007, 170001, 120026, 250007, 260006, 270007, 280014, 330003}},
  });
  return text;
}

const std::string& BuiltInAvatars::SceneLoadingJson() {
  // A numbered name is the row's place counted from one: "4" is the fourth row, index 3 in the
  // array. Rows "6", "10" and "11" repeat the looks of npcQuizGuide, npcQuizHost and npcVoteHost,
  // the first two with two more items each, so a changed look has to be edited in both tables.
  static const std::string text = ListJson({
      {"", 5, 0, {52, 52, 52}, {52, 52, 52}, {150019, 140033, 160007, 170011, 130029, 120026, 250020, 260020, 280011, 340002}},
      {"", 0, 12, {101, 85, 77}, {101, 85, 77}, {150002, 140029, 160006, 170006, 130024, 120023, 250022, 260020}},
      {"", 0, 15, {46, 51, 60}, {46, 51, 60}, {150014, 140009, 160012, 170006, 120028, 220036, 230016, 260011, 210019, 340003}},
      {"4", 0, 1, {130, 101, 83}, {130, 101, 83}, {140051, 160020, 130031, 120037, 250023, 260025, 270015}},
      {"5", 0, 7, {130, 101, 83}, {130, 101, 83}, {140052, 160012, 170003, 130035, 120040, 250024, 260022, 280017}},
      {"6", 0, 6, {238, 222, 200}, {238, 222, 200},
       {150008, 140033, 160014, 130026, 120025, 220046, 230022, 260004, 270005, 210015, 310005, 320002}},
      {"7", 0, 17, {167, 41, 41}, {167, 41, 41}, {160004, 170006, 120036, 220031, 230016, 260011, 210029}},
      {"8", 0, 13, {52, 52, 52}, {52, 52, 52},
       {150003, 140041, 130024, 120025, 220034, 240016, 260017, 210015, 290004, 320002}},
      {"9", 0, 0, {68, 72, 96}, {68, 72, 96}, {140052, 160021, 170011, 130032, 120038, 220039, 230020, 260024, 270014}},
      {"10", 0, 0, {130, 101, 83}, {130, 101, 83},
       {150005, 140013, 160017, 170004, 130021, 250026, 260028, 270008, 280016, 320003, 330001, 350001}},
      {"11", 0, 8, {235, 169, 101}, {130, 101, 83},
       {150012, 140013, 160007, 170001, 120026, 250007, 260006, 270007, 280014, 330003}},
  });
  return text;
}

}  // namespace brisora
