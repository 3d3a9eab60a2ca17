/*
 * Checks that initialising the figure finds the avatar built beneath it and hands the figure's
 * character data to both rigs.
 */
#include <gtest/gtest.h>

#include "game/startup/DataProcessingCharacter.h"
#include "platform/core/Harness.h"

using namespace brisora;

TEST(DataProcessingCharacterTest, DressesBothRigsOfTheAvatarAmongItsChildren) {
  platform::Harness h;
  platform::App::Scope s(h.AddApp());
  auto* figure = platform::GameObject::Create("figure")->AddComponent<DataProcessingCharacter>();
  CharacterDirection* dir = CharacterDirection::Build(figure->gameObject());
  // Set before the call below, which passes the data on to the rigs.
  figure->charData.name = "loader";
  figure->InitDataProcessingCharacter();
  EXPECT_EQ(figure->charDir.get(), dir);
  EXPECT_EQ(dir->FrontCharacter()->Data().name, "loader");
  EXPECT_EQ(dir->SideCharacter()->Data().name, "loader");  // the side rig is hidden but dressed too
}
