/*
 * Shows one of two name editors over a shared dim layer. The container is switched on before an
 * editor opens, since a child of an inactive object is not shown, and the other editor is switched
 * off. The editors report back differently: a cancelled avatar name through onClosed, a nickname
 * through a wrapped result callback.
 */
#include "lobby/profile/NickSettingPanel.h"

#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"

namespace brisora {

void NickSettingPanel::InitPanel() {
  ActivePanel(false);
  if (CharacterNameSetter* c = charNickSetting.get()) c->InitSetting();
  if (UserNickSetting* u = userNickSetting.get()) u->InitSetting();
}

void NickSettingPanel::OpenCharNickSetting(CharacterNameSetter::ResultCallback result) {
  ActivePanel(true);
  if (UserNickSetting* u = userNickSetting.get()) u->gameObject()->SetActive(false);
  if (CharacterNameSetter* c = charNickSetting.get()) c->OpenNickSetting(std::move(result));
}

void NickSettingPanel::OpenUserNickSetting(UserNickSetting::ResultCallback result) {
  ActivePanel(true);
  if (CharacterNameSetter* c = charNickSetting.get()) c->gameObject()->SetActive(false);
  platform::Weak<NickSettingPanel> self(this);
  // The wrapper hides the container for success and failure alike, before the caller's callback
  // runs, so that callback finds it already closed.
  auto closeThen = [self, result = std::move(result)](CallbackResult r, const std::string& name) {
    if (NickSettingPanel* p = self.get()) p->ClosePanel();
    if (result) result(r, name);
  };
  if (UserNickSetting* u = userNickSetting.get()) u->OpenNickSetting(std::move(closeThen));
}

NickSettingPanel* NickSettingPanel::Build(platform::GameObject* parent) {
  platform::GameObject* go = UiKit::Panel("nickSettingPanel", parent, UiPalette::kDim)->gameObject();
  auto* panel = go->AddComponent<NickSettingPanel>();
  panel->charNickSetting = CharacterNameSetter::Build(go);
  panel->userNickSetting = UserNickSetting::Build(go);
  // Held weakly so that a late close finds null instead of a destroyed container.
  platform::Weak<NickSettingPanel> weak(panel);
  panel->charNickSetting->onClosed = [weak] {
    if (NickSettingPanel* p = weak.get()) p->ClosePanel();
  };
  go->SetActive(false);
  return panel;
}

}  // namespace brisora
