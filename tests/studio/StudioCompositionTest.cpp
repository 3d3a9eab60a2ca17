/*
 * Builds a picture of six objects by hand, leaves the studio, checks the JSON that was stored,
 * then restarts and compares the restored picture with the first. Picture() takes the snapshots
 * before and after, keyed by object name, so an object has to come back under the same name to
 * match. Stored() reads the saved text straight from the settings. The order matters: the snapshot
 * is taken before leaving, and the second one only after Restored() has reported the restore as
 * done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "studio/objects/CharacterImage.h"
#include "studio/objects/SpeechBubble.h"
#include "studio/objects/Sticker.h"
#include "studio/objects/StudioFrame.h"
#include "studio/save/StudioSave.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

// What a player sees of one placed object.
struct Seen {
  platform::Vector2 position, scale;
  float angle = 0;
  int sibling = 0;
  std::string text, pose;
  int expression = 0;
};

class Composition : public StudioKit {
 protected:
  // Collects the active studio objects of the drawing layer and skips inactive children and
  // helpers without a StudioObject. Scale keeps its sign, so a mirrored object shows as a negative
  // x. Text is filled for bubbles, pose and expression for characters; other kinds keep the
  // defaults, which compare equal.
  std::map<std::string, Seen> Picture() {
    std::map<std::string, Seen> out;
    platform::GameObject* layer = Find("drawingLayer");
    for (int i = 0; i < layer->transform().childCount(); ++i) {
      platform::GameObject* go = layer->transform().GetChild(i)->gameObject();
      auto* obj = go->GetComponent<StudioObject>();
      if (!obj || !go->activeSelf()) continue;
      Seen seen;
      seen.position = Screen(go);
      const platform::Vector3 s = go->transform().localScale();
      seen.scale = {s.x, s.y};
      seen.angle = obj->ZAngle();
      seen.sibling = go->transform().GetSiblingIndex();
      if (auto* b = dynamic_cast<SpeechBubble*>(obj)) seen.text = b->InputField()->text();
      if (auto* c = dynamic_cast<CharacterImage*>(obj)) {
        seen.pose = c->PoseName();
        seen.expression = c->GetCharacterData().expressionIndex;
      }
      out[go->name()] = seen;
    }
    return out;
  }
  std::string Stored() {
    platform::App::Scope s(*app);
    return platform::data::Settings::Instance().GetString(StudioSave::kSettingKey);
  }
  // Lists the keys as the object iterates them, so comparing two lists checks their order as well
  // as their names.
  static std::vector<std::string> Keys(const platform::data::OrderedJson& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
  }
};

TEST_F(Composition, SurvivesLeavingAndComingBackWithTheStoredKeysInOrder) {
  const std::string photo = Photo();
  Open();
  // Two stickers, the second mirrored and turned by its handle.
  Place("stickerButton", 3);
  Drag(Find("Sticker0"), {300, 1300});
  Place("stickerButton", 5);
  platform::GameObject* mirrored = Find("Sticker1");
  Drag(mirrored, {780, 1250});
  Tap("flipButton");
  platform::GameObject* handle = Find("handle");
  // The handle sits at the lower right corner. Moving it 60 to the right but only 20 down swings
  // that corner counterclockwise, which gives the positive angle expected below.
  Drag(handle, Screen(handle) + platform::Vector2{60, -20});
  // A bubble with a text.
  Place("speechBubbleButton", 1);
  platform::GameObject* bubble = Find("SpeechBubble0");
  Drag(bubble, {540, 1500});
  Type(bubble, "Hi there!");
  // A frame around a photo from the gallery.
  NextPick(photo);
  Place("frameButton", 2);
  ASSERT_TRUE(h.RunUntil([&] { return Scaler()->Target() == Find("Frame0")->GetComponent<StudioObject>(); }, 60))
      << "a placed frame is selected when its photo arrives";
  Drag(Find("Frame0"), {300, 700});
  // Two avatars in two poses; the second smiles.
  Tap("characterImageButton");
  Tap("characterImageButton0");
  Tap("poseButton1");
  Drag(Find("CharacterImage0"), {700, 800});
  Tap("characterImageButton");
  Tap("characterImageButton0");
  Tap("poseButton3");
  Tap("expresstionButton");
  Tap("expressionButton4");
  // The snapshot needs the second character's final pose and expression, so it waits for the
  // loading to end.
  ASSERT_TRUE(h.RunUntil([&] { return !Find("CharacterImage1")->GetComponent<CharacterImage>()->IsLoading(); }, 60));
  // The first sticker back to the front.
  Tap(Find("Sticker0"));
  h.Step(2);
  const std::map<std::string, Seen> before = Picture();
  // Two stickers, one bubble, one frame and two characters.
  ASSERT_EQ(before.size(), 6u);
  EXPECT_LT(before.at("Sticker1").scale.x, 0);
  EXPECT_GT(before.at("Sticker1").angle, 0) << "turned by the handle";
  for (const auto& [name, seen] : before)
    if (name != "Sticker0") {
      EXPECT_LT(seen.sibling, before.at("Sticker0").sibling) << name << " is behind the sticker in front";
    }
  EXPECT_EQ(before.at("SpeechBubble0").text, "Hi there!");
  EXPECT_NE(before.at("CharacterImage0").pose, before.at("CharacterImage1").pose);
  EXPECT_EQ(before.at("CharacterImage1").expression, 4);

  // Leaving for the lobby is the step that has the picture stored; the test doesn't ask for a save
  // itself.
  Tap("lobbyButton");
  EXPECT_EQ(moves, std::vector<std::string>{"Lobby"});
  auto stored = platform::data::JsonParseObject(Stored());
  ASSERT_TRUE(stored.ok()) << Stored();
  const platform::data::OrderedJson& j = stored.value();
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"studioObjectDataList", "characterImageDataList", "speechBubbleDataList",
                                               "frameDataList", "backgroundImageData"}));
  const std::vector<std::string> base{"studioObjectType", "index", "position", "rotation", "scale", "siblingIndex"};
  // Puts a kind's own keys after the shared ones, the order in which they have to be stored.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> keys = base;
    keys.insert(keys.end(), extra.begin(), extra.end());
    return keys;
  };
  struct Kind {
    const char* list;
    int type;
    std::vector<std::string> keys;
  };
  for (const Kind& k : {Kind{"studioObjectDataList", 1, with({"path"})},
                        Kind{"speechBubbleDataList", 2, with({"bubbleText"})},
                        Kind{"characterImageDataList", 3, with({"characterPose", "characterData"})},
                        Kind{"frameDataList", 4, with({"path"})}}) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(j[k.list].empty()) << k.list;
    for (const auto& item : j[k.list]) {
      EXPECT_EQ(Keys(item), k.keys) << k.list;
      EXPECT_EQ(item["studioObjectType"], k.type) << k.list;
      EXPECT_EQ(Keys(item["rotation"]), (std::vector<std::string>{"x", "y", "z", "w"}));
      EXPECT_EQ(Keys(item["position"]), (std::vector<std::string>{"x", "y"}));
    }
  }
  EXPECT_EQ(Keys(j["backgroundImageData"]), (std::vector<std::string>{"index", "path"}));
  EXPECT_EQ(j["frameDataList"][0]["path"], photo);
  EXPECT_EQ(j["characterImageDataList"][0]["characterData"].begin().key(), "name");

  Restart();
  Open();
  ASSERT_TRUE(Restored());
  const std::map<std::string, Seen> after = Picture();
  // Equal sizes rule out extra objects; the lookup by name below then finds missing ones.
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, was] : before) {
    SCOPED_TRACE(name);
    const Seen& now = after.at(name);
    EXPECT_NEAR(now.position.x, was.position.x, 0.01);
    EXPECT_NEAR(now.position.y, was.position.y, 0.01);
    EXPECT_NEAR(now.scale.x, was.scale.x, 1e-4);
    EXPECT_NEAR(now.scale.y, was.scale.y, 1e-4);
    // Angles are compared around the circle: 359.998 against 0.002 differs by 359.996, which the
    // remainder brings to -0.004.
    EXPECT_NEAR(std::remainder(now.angle - was.angle, 360.0f), 0, 0.01);
    EXPECT_EQ(now.sibling, was.sibling);
    EXPECT_EQ(now.text, was.text);
    EXPECT_EQ(now.pose, was.pose);
    EXPECT_EQ(now.expression, was.expression);
  }
  // The restore selects nothing.
  EXPECT_EQ(Scaler()->Target(), nullptr);
}

}  // namespace
}  // namespace brisora::test
