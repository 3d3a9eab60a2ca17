/*
 * Decides which studio list is visible and moves a marker to its tab. Tab taps, selection events
 * and the reset after enabling all go through ChangeUI, which records the type, shows the matching
 * list and slides the marker. The edit tabs live in CharacterEditButtonList, and SetEditTabs
 * switches them on only when an avatar image is selected.
 */
#include "studio/lists/StudioListUIContainer.h"

#include "studio/objects/CharacterImage.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void StudioListUIContainer::Awake() {
  if (StudioObjectScaler* scaler = studioObjectScaler.get()) {
    subs_.Add(scaler->ConnectTargetEvent.Subscribe(this, [this](StudioObject* obj) { CheckDetectedCharacterImage(obj); }));
    subs_.Add(scaler->DisconnectTargetEvent.Subscribe(this, [this] { UnDetectCharacterImage(); }));
  }
  // Gives the edit tabs a way back to this container, so that a tap on a cover can open the avatar
  // list.
  if (CharacterEditButtonList* edit = characterEditButtonList.get()) edit->Init(this);
  WireTabs();
}

void StudioListUIContainer::WireTabs() {
  struct Wire {
    platform::ui::Button* tab;
    StudioListType type;
  };
  CharacterEditButtonList* edit = characterEditButtonList.get();
  const Wire wires[] = {
      {characterImageButton.get(), StudioListType::CHARACTER_LIST},
      {backgroundButton.get(), StudioListType::BACKGROUND_LIST},
      {frameButton.get(), StudioListType::FRAME_LIST},
      {stickerButton.get(), StudioListType::STICKER_LIST},
      {speechBubbleButton.get(), StudioListType::SPEECH_BUBBLE_LIST},
      {edit ? edit->poseButton.get() : nullptr, StudioListType::POSE_LIST},
      {edit ? edit->expresstionButton.get() : nullptr, StudioListType::EXPRESSION_LIST},
      {edit ? edit->emoticonButton.get() : nullptr, StudioListType::EMOTICON_LIST},
  };
  // The type is captured by value because the wires array is gone once this method returns. Tabs
  // that are not set are skipped.
  for (const Wire& w : wires)
    if (w.tab) subs_.Add(w.tab->onClick.Subscribe(this, [this, type = w.type] {
      // An object tab fills the object list with its kind too.
      if (StudioObjectButtonList* list = studioObjectButtonList.get()) switch (type) {
          case StudioListType::BACKGROUND_LIST: list->SetBackgroundType(); break;
          case StudioListType::FRAME_LIST: list->SetFrameType(); break;
          case StudioListType::STICKER_LIST: list->SetStickerType(); break;
          case StudioListType::SPEECH_BUBBLE_LIST: list->SetSpeechBubbleType(); break;
          default: break;
        }
      ChangeUI(type);
    }));
}

void StudioListUIContainer::OnEnable() { StartCoroutine(ResetNextFrame()); }

// Runs one frame after each enabling, so a list opened during that frame gives way to the avatar
// list with the edit tabs off.
platform::Routine StudioListUIContainer::ResetNextFrame() {
  co_await platform::NextFrame{};
  SetEditTabs(false);
  ChangeUI(StudioListType::CHARACTER_LIST);
}

void StudioListUIContainer::SetEditTabs(bool active) {
  if (CharacterEditButtonList* edit = characterEditButtonList.get()) edit->SetActive(active);
}

// Gives null for lists other than the three edit lists, and for an edit list that is not set.
platform::ui::ScrollRect* StudioListUIContainer::EditScroll(StudioListType type) const {
  switch (type) {
    case StudioListType::POSE_LIST: return poseButtonList ? poseButtonList->ScrollRect() : nullptr;
    case StudioListType::EXPRESSION_LIST: return expressionButtonList ? expressionButtonList->ScrollRect() : nullptr;
    case StudioListType::EMOTICON_LIST: return emoticonButtonList ? emoticonButtonList->ScrollRect() : nullptr;
    default: return nullptr;
  }
}

void StudioListUIContainer::ChangeUI(StudioListType type) {
  // Written before the early return, so choosing the open edit list again leaves both fields
  // equal.
  beforeListType = nowListType;
  // A second tap on an open edit tab only resets its scroll position; the other types run the full
  // switch again.
  if (type == nowListType && IsCharacterEditList(type)) {
    if (platform::ui::ScrollRect* scroll = EditScroll(type)) scroll->set_verticalNormalizedPosition(1);
    return;
  }
  nowListType = type;
  ShowLists(type);
  platform::GameObject* marker = buttonSelectImage.get();
  platform::GameObject* tab = TabOf(type);
  if (marker && tab) {
    // Ends a slide still under way, which would otherwise pull the marker towards the previous
    // tab.
    platform::anim::KillTweens(&marker->transform());
    const auto* rect = tab->GetComponent<platform::ui::RectTransform>();
    const platform::Vector2 centre = rect ? rect->worldRect().Center() : platform::Vector2{};
    // Only x follows the tab, while the marker keeps its height: a tab from x 200 to 300 and a
    // marker at y 40 give (250, 40, 0).
    const platform::Vector3 to{centre.x, marker->transform().position().y, 0};
    platform::anim::TweenMove(marker->transform(), to, kMarkerSeconds);
  }
}

void StudioListUIContainer::ShowLists(StudioListType type) {
  const int t = static_cast<int>(type);
  auto show = [](auto& weak, bool on) {
    if (auto* list = weak.get()) list->gameObject()->SetActive(on);
  };
  // Backgrounds, frames, stickers and speech bubbles share one list object, so values 1 to 4 all
  // show it. The test relies on these four staying next to each other in StudioListType.
  show(studioObjectButtonList, t >= 1 && t <= 4);
  show(characterImageButtonList, type == StudioListType::CHARACTER_LIST);
  show(poseButtonList, type == StudioListType::POSE_LIST);
  show(expressionButtonList, type == StudioListType::EXPRESSION_LIST);
  show(emoticonButtonList, type == StudioListType::EMOTICON_LIST);
}

// The default case serves the avatar list. A null result leaves the marker where it is, though the
// list has already changed.
platform::GameObject* StudioListUIContainer::TabOf(StudioListType type) const {
  CharacterEditButtonList* edit = characterEditButtonList.get();
  platform::ui::Button* tab = nullptr;
  switch (type) {
    case StudioListType::BACKGROUND_LIST: tab = backgroundButton.get(); break;
    case StudioListType::FRAME_LIST: tab = frameButton.get(); break;
    case StudioListType::STICKER_LIST: tab = stickerButton.get(); break;
    case StudioListType::SPEECH_BUBBLE_LIST: tab = speechBubbleButton.get(); break;
    case StudioListType::POSE_LIST: tab = edit ? edit->poseButton.get() : nullptr; break;
    case StudioListType::EXPRESSION_LIST: tab = edit ? edit->expresstionButton.get() : nullptr; break;
    case StudioListType::EMOTICON_LIST: tab = edit ? edit->emoticonButton.get() : nullptr; break;
    default: tab = characterImageButton.get(); break;
  }
  return tab ? tab->gameObject() : nullptr;
}

void StudioListUIContainer::CheckDetectedCharacterImage(StudioObject* obj) {
  // The cast also gives null for a null object, which is then handled like a selection that is not
  // an avatar. A newly selected avatar opens the pose list whichever list was showing.
  if (dynamic_cast<CharacterImage*>(obj)) {
    SetEditTabs(true);
    ChangeUI(StudioListType::POSE_LIST);
    return;
  }
  CharacterEditButtonList* edit = characterEditButtonList.get();
  // Acts only when the edit tabs were on: selecting a sticker after an avatar goes back to the
  // avatar list, while going from one sticker to another keeps the open list.
  if (edit && edit->IsActive()) {
    SetEditTabs(false);
    ChangeUI(StudioListType::CHARACTER_LIST);
  }
}

void StudioListUIContainer::UnDetectCharacterImage() {
  SetEditTabs(false);
  // Only an edit list loses its purpose without a selection; a background or sticker list stays
  // open.
  if (IsCharacterEditList(nowListType)) ChangeUI(StudioListType::CHARACTER_LIST);
}

}  // namespace brisora
