/*
 * Asks players in the region for consent, stores the answer and applies it to the data collectors
 * through GDPRActive. Initialisation finds the view, binds its buttons, loads the stored answer
 * and applies it. StartGDPRPolicy and ForceGDPRPolicy then either open the first popup or call
 * back at once. Agreeing there ends the dialog, while disagreeing leads to a second popup, which
 * either confirms the refusal or goes back. GDPREnded records that an answer exists and GDPRState
 * what it was, so both are needed to read it.
 */
#include "app/consent/GDPRPolicyManager.h"

#include <algorithm>

#include "app/consent/GDPRActive.h"
#include "app/consent/GDPRText.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {

constexpr const char* kRoot = "CrossPromotion/PrivacyPopup/";

platform::GameObject* Child(platform::GameObject* self, const std::string& path) {
  return self->FindChild(kRoot + path);
}

// Gives null when the object or the component is missing; the helpers below and BindButton accept
// that, so the service also works without a view.
template <class T>
T* ChildComponent(platform::GameObject* self, const std::string& path) {
  platform::GameObject* go = Child(self, path);
  return go ? go->GetComponent<T>() : nullptr;
}

void SetText(const platform::Weak<platform::ui::Label>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

void SetShown(const platform::Weak<platform::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// Compared with the device's region name letter for letter, so the spelling here must match the
// device's.
GDPRPolicyManager::GDPRPolicyManager()
    : euMemberCountries{"Austria",   "Belgium",     "Bulgaria",  "Croatia",     "Cyprus",   "Czech Republic",
                        "Denmark",   "Estonia",     "Finland",   "France",      "Germany",  "Greece",
                        "Hungary",   "Ireland",     "Italy",     "Latvia",      "Lithuania", "Luxembourg",
                        "Malta",     "Netherlands", "Poland",    "Portugal",    "Romania",  "Slovakia",
                        "Slovenia",  "Spain",       "Sweden",    "United Kingdom"} {}

GDPRPolicyManager& GDPRPolicyManager::Instance() {
  platform::App& app = platform::App::Current();
  auto& services = app.services();
  // Tried in order: the registered service, one already in the scene, and last a new object. The
  // new one has no view and therefore cannot ask the player anything.
  if (auto* inst = services.Singleton<GDPRPolicyManager>()) return *inst;
  if (auto* found = app.FindObjectOfType<GDPRPolicyManager>(true)) {
    services.ClaimSingleton(found);
    return *found;
  }
  platform::GameObject* go = app.CreateGameObject("GDPRPolicyManager");
  auto* made = go->AddComponent<GDPRPolicyManager>();
  services.ClaimSingleton(made);
  app.DontDestroyOnLoad(go);
  return *made;
}

void GDPRPolicyManager::Awake() {
  // Claimed first, because InitGDPRPopup calls Instance(), which would otherwise have to search
  // for a service or create one.
  app().services().ClaimSingleton(this);
  InitGDPRPopup();
}

void GDPRPolicyManager::OnDestroy() { app().services().ReleaseSingleton(this); }

bool GDPRPolicyManager::CheckIsEUMember() const {
  if (forceEUMember) return true;
  const std::string region = platform::device::Device::Of(app()).regionName();
  return std::find(euMemberCountries.begin(), euMemberCountries.end(), region) != euMemberCountries.end();
}

void GDPRPolicyManager::InitGDPRPopup() {
  // Awake and both public entry points come through here, so the guard keeps the buttons from
  // being bound twice, which would run each handler twice per click.
  if (initGDPR) return;
  Instance();
  // Only a root object can be kept across loads without taking a whole scene canvas along; a
  // service built under the persistent root is kept by it.
  if (!gameObject()->parent()) app().DontDestroyOnLoad(gameObject());
  InitContent();
  initGDPR = true;
  // Must follow InitContent, which loads the two stored values used here.
  ApplyStoredAnswer();
}

void GDPRPolicyManager::InitContent() {
  platform::GameObject* self = gameObject();
  using platform::ui::Button;
  using platform::ui::Label;
  // These paths repeat the names given in BuildGDPRPolicyCanvas. A path that no longer matches
  // gives null, and its text or click is then skipped without a message.
  popupJustAMoment = Child(self, "PopupJustAMoment");
  buttonDisagree1 = ChildComponent<Button>(self, "PopupJustAMoment/ButtonDisagree");
  buttonAgree1 = ChildComponent<Button>(self, "PopupJustAMoment/ButtonAgree");
  textTitle1 = ChildComponent<Label>(self, "PopupJustAMoment/TextTitle");
  textContent1 = ChildComponent<Label>(self, "PopupJustAMoment/TextContent");
  textDescription1 = ChildComponent<Label>(self, "PopupJustAMoment/InnerTextBox/ScrollRect/ScrollMe/TextDescription");
  textDisagree1 = ChildComponent<Label>(self, "PopupJustAMoment/ButtonDisagree/TextDisagree");
  textAgree1 = ChildComponent<Label>(self, "PopupJustAMoment/ButtonAgree/TextAgree");
  popupButWait = Child(self, "PopupButWait");
  buttonDisagree2 = ChildComponent<Button>(self, "PopupButWait/Frame/ButtonBack");
  buttonAgree2 = ChildComponent<Button>(self, "PopupButWait/Frame/ButtonGotit");
  textTitle2 = ChildComponent<Label>(self, "PopupButWait/Frame/TextTitle");
  textContent2 = ChildComponent<Label>(self, "PopupButWait/Frame/TextContent");
  textDisagree2 = ChildComponent<Label>(self, "PopupButWait/Frame/ButtonBack/TextBack");
  textAgree2 = ChildComponent<Label>(self, "PopupButWait/Frame/ButtonGotit/TextGotit");
  clickBump = Child(self, "ClickBump");

  SetText(textTitle1, GDPRText::GetTextTitle1());
  SetText(textContent1, GDPRText::GetTextContent1());
  SetText(textDescription1, GDPRText::GetTextDescription1());
  SetText(textDisagree1, GDPRText::GetTextDisagree1());
  SetText(textAgree1, GDPRText::GetTextAgree1());
  SetText(textTitle2, GDPRText::GetTextTitle2());
  SetText(textContent2, GDPRText::GetTextContent2());
  SetText(textDisagree2, GDPRText::GetTextDisagree2());
  SetText(textAgree2, GDPRText::GetTextAgree2());

  BindButton(buttonAgree1.get(), &GDPRPolicyManager::OnAgreePopupJustAMoment);
  BindButton(buttonDisagree1.get(), &GDPRPolicyManager::OnDisagreePopupJustAMoment);
  BindButton(buttonAgree2.get(), &GDPRPolicyManager::OnAgreePopupButWait);
  BindButton(buttonDisagree2.get(), &GDPRPolicyManager::OnDisagreePopupButWait);

  auto& settings = platform::data::Settings::Instance();
  // The default 0 means the player has not answered yet.
  GDPREnded = settings.GetInt(kEndedKey, 0);
  GDPRState = settings.GetInt(kStateKey, 0);
}

void GDPRPolicyManager::BindButton(platform::ui::Button* button, void (GDPRPolicyManager::*handler)()) {
  if (!button) return;
  // The weak reference makes a click do nothing once the manager has been destroyed.
  platform::Weak<GDPRPolicyManager> self(this);
  button->onClick.Add(self, [self, handler] {
    if (self) (self.get()->*handler)();
  });
}

// A stored 1 and 1 turns collection on, and 1 and 0 turns it off. With no answer, a player outside
// the region causes no call at all, so the collectors keep their own settings.
void GDPRPolicyManager::ApplyStoredAnswer() {
  if (GDPREnded == 1) {
    GDPRActive::Action(GDPRState == 1);
  } else if (CheckIsEUMember()) {
    GDPRActive::Action(false);  // nothing is collected before the player has answered
  }
}

void GDPRPolicyManager::StartGDPRPolicy(std::function<void(bool)> ended) {
  InitGDPRPopup();
  // Asks only while no answer is stored, unless forceGDPROpen is set; in either case the player
  // must be in the region.
  Show(std::move(ended), (forceGDPROpen || GDPREnded == 0) && CheckIsEUMember());
}

void GDPRPolicyManager::ForceGDPRPolicy(std::function<void(bool)> ended) {
  InitGDPRPopup();
  // Ignores GDPREnded, so a player can change an earlier answer.
  Show(std::move(ended), CheckIsEUMember());
}

// Replaces any callback still waiting from an earlier call. When nothing is asked, the callback
// gets false at once, even if the stored answer is yes.
void GDPRPolicyManager::Show(std::function<void(bool)> ended, bool ask) {
  endAction = std::move(ended);
  // Without a view there is no button to end the dialog, and the caller would wait for ever.
  if (ask && !hasView()) {
    platform::Log::Warning("consent dialog has no view; answering not agreed");
    ask = false;
  }
  if (ask) {
    ShowPopupJustAMoment();
  } else if (endAction) {
    endAction(false);
  }
}

void GDPRPolicyManager::OnGDPR() {
  // Leaves endAction alone, so the callback from the latest Show receives this answer as well.
  if (hasView()) ShowPopupJustAMoment();
}

void GDPRPolicyManager::ShowPopupJustAMoment() {
  SetShown(clickBump, true);
  SetShown(popupJustAMoment, true);
  app().trace().Emit("consent", "show");
}

void GDPRPolicyManager::HidePopupJustAMoment() { SetShown(popupJustAMoment, false); }
void GDPRPolicyManager::ShowPopupButWait() { SetShown(popupButWait, true); }
void GDPRPolicyManager::HidePopupButWait() { SetShown(popupButWait, false); }

void GDPRPolicyManager::OnAgreePopupJustAMoment() {
  GDPRState = 1;
  // Only set here; EndGDPRPolicy saves it together with the ended mark.
  platform::data::Settings::Instance().SetInt(kStateKey, 1);
  EndGDPRPolicy();
}

// Not an answer yet: nothing is stored until the player confirms in the second popup.
void GDPRPolicyManager::OnDisagreePopupJustAMoment() {
  HidePopupJustAMoment();
  ShowPopupButWait();
}

void GDPRPolicyManager::OnDisagreePopupButWait() {
  HidePopupButWait();
  ShowPopupJustAMoment();
}

void GDPRPolicyManager::OnAgreePopupButWait() {
  // The same value as the default, so only GDPREnded tells a refusal from no answer.
  GDPRState = 0;
  platform::data::Settings::Instance().SetInt(kStateKey, 0);
  EndGDPRPolicy();
}

// Both answers finish here, with GDPRState already set by the caller. The answer is saved and
// applied before the callback runs, so the callback finds the collectors already switched.
void GDPRPolicyManager::EndGDPRPolicy() {
  SetShown(clickBump, false);
  HidePopupJustAMoment();
  HidePopupButWait();
  GDPREnded = 1;
  auto& settings = platform::data::Settings::Instance();
  settings.SetInt(kEndedKey, 1);
  settings.Save();
  const bool agreed = GDPRState == 1;
  GDPRActive::Action(agreed);
  app().trace().Emit("consent", agreed ? "agree" : "disagree");
  if (endAction) {
    auto callback = endAction;  // the callback may replace endAction
    callback(agreed);
  }
}

}  // namespace brisora
