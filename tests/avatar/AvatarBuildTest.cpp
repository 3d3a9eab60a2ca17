/*
 * Dresses an avatar between BeginBuild and EndBuild and checks one frame later that the hair
 * picture is there, so an outfit set before components wake is not lost.
 */
#include <gtest/gtest.h>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterBackHair.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/core/Harness.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {
namespace {

// Scene builders dress avatars before any component of the scene has woken.
TEST(AvatarBuild, AnAvatarDressedWhileItsSceneIsBuiltShowsItsPictures) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  app.BeginBuild();
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "PlayerAvatar");
  CharacterData outfit;
  // The expected sprite name begins with this code, which ties the picture to this outfit.
  outfit.backHair = 130037;
  avatar->FrontCharacter()->SetPartsData(outfit);
  app.EndBuild();
  h.Step();
  const auto* hair = avatar->FrontCharacter()->CharacterBackHair()->HairSkin();
  ASSERT_TRUE(hair && hair->sprite());
  EXPECT_EQ(hair->sprite()->name(), "130037_f_hair_back_colorable");
}

}  // namespace
}  // namespace brisora
