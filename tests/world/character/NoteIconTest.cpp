/*
 * Shows and hides the pointer icon over an avatar built from the prefab without a room, and steps
 * the harness to see when its timer hides it.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/CharNoteIconManager.h"
#include "world/character/NoteIcon.h"
#include "world/character/NoteIconPanel.h"

namespace brisora::test {
namespace {

TEST(NoteIconTest, ATimedPointerHidesItselfAndShowingItAgainRestartsTheTimer) {
  platform::Harness h;
  platform::App::Scope scope(h.AddApp());
  platform::GameObject* avatar = CharacterPrefab::Build();
  auto* notes = avatar->GetComponent<CharNoteIconManager>();
  notes->noteIconPanel->InitNoteIcon();
  platform::GameObject* icon = avatar->FindChild("noteIconPanel/icon_pointer");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->activeSelf()) << "hidden at first";

  notes->ActiveNoteIcon(NoteIconType::POINTER, true, 3);
  h.StepSeconds(2);
  notes->ActiveNoteIcon(NoteIconType::POINTER, true, 3);
  h.StepSeconds(2);
  // This is 4 s after the first show, whose own 3 s would have run out; the second show, made at 2
  // s, lasts until 5 s, and the next check is at 5.1 s.
  EXPECT_TRUE(icon->activeSelf()) << "the second show started a new 3 s";
  h.StepSeconds(1.1);
  EXPECT_FALSE(icon->activeSelf());

  notes->ActiveNoteIcon(NoteIconType::POINTER, true, 0);  // no timer
  h.StepSeconds(5);
  EXPECT_TRUE(icon->activeSelf());
  // Turning off one type leaves the icon of another as it is.
  notes->ActiveNoteIcon(NoteIconType::NONE, false, 0);  // another type
  EXPECT_TRUE(icon->activeSelf());
  notes->ActiveNoteIcon(NoteIconType::POINTER, false, 0);
  EXPECT_FALSE(icon->activeSelf());
}

}  // namespace
}  // namespace brisora::test
