/*
 * Drives the button, panel and progress bar at a garden bed from the bed's nextInteraction, which
 * is read afresh through Next() each time it is needed. The avatar's entry shows panel and button,
 * and a click packs the bed and its interaction into a request routed to the own character.
 * Watering is the special case throughout: its button gets no hide timer and stays after a click
 * or when the avatar leaves.
 */
#include "world/activities/garden/GardenFlowerInteract.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/garden/GardenFlower.h"
#include "world/character/Character.h"

namespace brisora {

namespace {
bool Shown(const platform::Weak<platform::GameObject>& go) { return go && go->activeSelf(); }
void Show(const platform::Weak<platform::GameObject>& go, bool on) {
  if (platform::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void GardenFlowerInteract::Awake() {
  // charStartFunc keeps a pointer to this object's own request, so filling gFlowerFuncData at
  // click time is enough to update what gets routed.
  charStartFunc.charFunctionData = &gFlowerFuncData;
  Create(ApprochInteractType::GardenFlower);
  ActiveProgressBar(false);
  Show(interactBtn, false);
}

GardenInteraction GardenFlowerInteract::Next() const {
  const GardenFlower* f = gardenFlower.get();
  return f ? f->nextInteraction : GardenInteraction::None;
}

bool GardenFlowerInteract::buttonShown() const { return Shown(interactBtn); }
bool GardenFlowerInteract::progressShown() const { return Shown(glowUpProgressObj); }

bool GardenFlowerInteract::CheckAbleToInteraction() { return Next() != GardenInteraction::None; }

// The interaction's name is the picture key. When no entry matches, buttonPicture changes but the
// previous sprite stays.
void GardenFlowerInteract::UpdateInteractState() {
  buttonPicture = std::string(GardenInteractionName(Next()));
  for (const KeyImageData& d : keyImageDatas)
    if (d.key == buttonPicture) {
      buttonSprite = d.sprite;
      return;
    }
}

void GardenFlowerInteract::UpdateProgressBar(float fill) {
  progressFill = fill;
  // The field keeps the raw value while the bar is limited to 0..1: a fill of 1.2 is drawn at full
  // width.
  if (platform::GameObject* bar = glowUpProgressBar.get())
    bar->transform().set_localScale({std::clamp(fill, 0.0f, 1.0f), 1, 1});
}

void GardenFlowerInteract::ActiveButton(bool active) {
  // A button already on show is left alone, so repeated calls neither restart its hide timer nor
  // refresh its picture.
  if (active && buttonShown()) return;
  Show(interactBtn, active);
  if (active) UpdateInteractState();
  if (Next() == GardenInteraction::Water) return;
  // The old timer must stop before a new one starts, or it would hide the newly shown button too
  // early.
  StopAllCoroutines();
  if (active) StartCoroutine(ProcessDuractionPanel());
}

// Showing the bar also opens the panel, but hiding it leaves the panel as it is.
void GardenFlowerInteract::ActiveProgressBar(bool active) {
  if (active) {
    SetPanel(true);
    if (!progressShown()) Show(glowUpProgressObj, true);
  } else if (progressShown()) {
    Show(glowUpProgressObj, false);
  }
}

void GardenFlowerInteract::ShowPanelAndButton() {
  ActiveInteract(true);
  ActiveButton(true);
}

void GardenFlowerInteract::HideAll() {
  ActiveInteract(false);
  ActiveButton(false);
  ActiveProgressBar(false);
}

void GardenFlowerInteract::EnterOwnAvatar() {
  if (!CheckAbleToInteraction()) return;
  ShowPanelAndButton();
  if (Next() == GardenInteraction::RemoveWilt) ActiveProgressBar(false);
}

void GardenFlowerInteract::ExitOwnAvatar() {
  const GardenInteraction next = Next();
  if (next == GardenInteraction::None || next == GardenInteraction::Water) return;
  ActiveInteract(false);
  ActiveButton(false);
}

void GardenFlowerInteract::OnClickedInteraction() {
  ActivityFx::Sound(SoundName::Click);
  gFlowerFuncData.flower = gardenFlower.get();
  // The interaction is captured before routing, because acting on the bed may change what it
  // offers next. The test below relies on this captured value.
  gFlowerFuncData.gardenInteraction = Next();
  if (world::Character* me = MyCharacter()) CharFunctionManager::Route(*me, charStartFunc);
  if (gFlowerFuncData.gardenInteraction != GardenInteraction::Water) {
    ActiveInteract(false);
    ActiveButton(false);
  }
}

}  // namespace brisora
