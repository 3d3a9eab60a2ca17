/*
 * Takes a costume from the roulette's pick to the restore and shows it to everybody in the room.
 * TryToChangeChar records the pick, ChangePreset sends the outfit, and ProcessTimer sends the
 * restore when the wearing time is over. curCharPresetInfo is the shared state: the popup's
 * cooldown, the timer and the message to newcomers are all worked out from it, and its stored copy
 * is read when the own player joins. Work that needs the time sits in callbacks given to Now.
 * Avatars change only in the handlers of the remote calls, the own avatar included.
 */
#include "world/presets/PresetManager.h"

#include <algorithm>
#include <vector>

#include "app/effects/EffectManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/WorldGameDB.h"
#include "platform/core/GameObject.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Player.h"
#include "util/GachaFunction.h"
#include "world/character/CharAnimManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/presets/PresetMainPanel.h"
#include "world/presets/PresetPanel.h"

namespace brisora {

using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;

namespace {

std::string OwnUserId() {
  const User* user = User::Instance();
  return user ? user->userData.userId : std::string();
}

world::Character* AvatarOf(const std::string& uId) {
  const CharacterManager* characters = CharacterManager::Instance();
  return characters ? characters->GetCharacter(uId) : nullptr;
}

void StoreInfo(const std::string& json) {
  auto& settings = platform::data::Settings::Instance();
  settings.SetString(PresetManager::CHAR_PRESET_INFO, json);
  settings.Save();
}

}  // namespace

// Looked up at each use, so new values count at once; without a backend or store the defaults of
// WorldPresetInfoData apply.
WorldPresetInfoData PresetManager::Timing() {
  const BackendManager* backend = BackendManager::Instance();
  const WorldGameDB* store = backend && backend->databaseMgr ? backend->databaseMgr->worldGameDB.get() : nullptr;
  return store ? store->worldPresetInfoData() : WorldPresetInfoData{};
}

// The calls are bound before the managers start: the own avatar's arrival comes first.
void PresetManager::Awake() {
  networkView = GetComponent<platform::rooms::NetworkView>();
  platform::rooms::NetworkView* view = networkView.get();
  if (!view) return;
  // The component and method names given here must match those in the RPC calls below, as must the
  // number and types of the arguments.
  view->On<std::string, std::string>(this, kComponent, "RPCChangePreset",
                                     [this](const RemoteCall& call, const std::string& uId, const std::string& json) {
                                       RPCChangePreset(call, uId, json);
                                     });
  view->On<std::string>(this, kComponent, "RPCCRestorePreset",
                        [this](const RemoteCall& call, const std::string& uId) { RPCCRestorePreset(call, uId); });
}

void PresetManager::InitMgr() {
  // A setting given by the builder wins; the current one only fills an empty list.
  if (presetSetting.presets.empty()) presetSetting = PresetSetting::Current();
  if (PresetMainPanel* panel = presetMainPanel.get()) {
    // Without this link the roulette would finish with nobody to take its pick.
    panel->presetMgr = this;
    panel->InitPanel(presetSetting);
  }
  RenderThumbnails();
  isInit = true;
}

// One picture per costume from the off-screen avatar, shown in the costume's cell as it comes.
void PresetManager::RenderThumbnails() {
  CharacterCaptureCamera* capture = displayCharacter.get();
  if (!capture || presetSetting.presets.empty()) return;
  std::vector<CharacterData> outfits;
  for (const PresetInfo& p : presetSetting.presets) outfits.push_back(p.charData);
  // The pictures may come after the manager is gone, so the callback holds it weakly and tests it
  // first.
  platform::Weak<PresetManager> self(this);
  capture->CaptureInstanceCharacter(
      std::move(outfits),
      [self](const CharacterCaptureCamera::Textures& pictures) {
        PresetMainPanel* panel = self ? self->presetMainPanel.get() : nullptr;
        if (!panel) return;
        // Pictures come back by the index of the outfits sent, which is the cells' index too; a
        // missing picture leaves its cell unchanged.
        for (size_t i = 0; i < pictures.size() && i < panel->presetPanels.size(); ++i) {
          PresetPanel* cell = panel->presetPanels[i].get();
          if (!cell || !pictures[i]) continue;
          cell->set_thumbnail(GachaFunction::GetTexture2dToSprite(pictures[i]));
          panel->UpdatePreset(static_cast<int>(i));
        }
      },
      kThumbnailSize, kThumbnailSize);
}

// Without a TimeManager `then` is not called at all, so whatever a caller puts in it simply does
// not happen.
void PresetManager::Now(std::function<void(DateTime)> then) {
  if (TimeManager* time = TimeManager::Instance()) time->GetNetTime(this, std::move(then));
}

void PresetManager::OnClickedPresetPanel() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
  Now([this](DateTime now) {
    PresetMainPanel* panel = presetMainPanel.get();
    if (!panel) return;
    panel->OpenPanel();
    // Stays zero when no costume is recorded, and is negative once the moment has passed;
    // SetCoolTime offers the button in both cases.
    float remaining = 0;
    if (curCharPresetInfo)
      remaining = static_cast<float>(GachaFunction::ParseDateTime(curCharPresetInfo->ableToPresetTimeStr).SecondsSince(now));
    panel->SetCoolTime(remaining);
  });
}

void PresetManager::TryToChangeChar(const PresetInfo& _pInfo) {
  // The index is copied, since the caller's PresetInfo belongs to a cell and need not outlive the
  // wait for the time.
  Now([this, idx = _pInfo.idx](DateTime now) {
    const WorldPresetInfoData timing = Timing();
    curCharPresetInfo = CharPresetInfo::Taken(now, idx, timing.cTime, timing.rTime);
    // Stored before the check, so the cooldown counts even if the costume is not put on, as with
    // an rTime of 0.
    StoreInfo(curCharPresetInfo->ToJson());
    const ResultPreset check = CheckCharPreset(now);
    if (!check.result) return;
    ChangePreset();
    StartRestore(check.remainTime);
  });
}

ResultPreset PresetManager::CheckCharPreset(DateTime _now) const {
  if (!curCharPresetInfo) return {};
  // Only rTime counts here, while the cooldown is cTime + rTime. With an rTime of 300, a costume
  // put on 200 s ago has 100 s left; at exactly 300 s it is over.
  const double remaining = curCharPresetInfo->changeTime.AddSeconds(Timing().rTime).SecondsSince(_now);
  if (remaining <= 0) return {};
  return {true, static_cast<float>(remaining)};
}

// Empty when nothing is recorded or the recorded index is not in the list; the callers then send
// nothing.
std::string PresetManager::OutfitJson() const {
  const PresetInfo* info = curCharPresetInfo ? presetSetting.At(curCharPresetInfo->targetIdx) : nullptr;
  return info ? platform::data::JsonWrite(info->charData) : std::string();
}

void PresetManager::ChangePreset() {
  const std::string outfit = OutfitJson();
  // The target includes the sender, so the own avatar changes through RPCChangePreset like
  // everybody else's copy of it.
  if (platform::rooms::NetworkView* view = networkView.get(); view && !outfit.empty())
    view->RPC(kComponent, "RPCChangePreset", RpcTarget::All, OwnUserId(), outfit);
}

void PresetManager::StartRestore(float seconds) {
  // Only one timer may run: that of an earlier costume would restore the avatar in the middle of
  // the new one.
  timer_.Stop();
  timer_ = StartCoroutine(ProcessTimer(seconds));
}

// Waits out the costume on the server clock (a device that slept still ends it on time), then
// restores the own avatar for everybody.
platform::Routine PresetManager::ProcessTimer(float _rTime) {
  float left = _rTime;
  while (left > 0) {
    // Waits at most one tick, but no longer than what is left, so the end is not overshot by a
    // whole tick.
    co_await platform::WaitForSeconds(std::min(left, kTimerTick));
    const TimeManager* time = TimeManager::Instance();
    if (!time || !time->initTime) {
      // Until the server time is known the ticks are counted here. After a shorter last wait this
      // goes below zero, which ends the loop as well.
      left -= kTimerTick;
      continue;
    }
    // CheckCharPreset gives 0 once the time is over or the record is gone, and that ends the loop.
    Now([this, &left](DateTime now) { left = CheckCharPreset(now).remainTime; });
  }
  if (platform::rooms::NetworkView* view = networkView.get())
    view->RPC(kComponent, "RPCCRestorePreset", RpcTarget::All, OwnUserId());
}

void PresetManager::JoinPlayer(const std::string& _uId) {
  const std::string own = OwnUserId();
  if (_uId == own) {
    // The own arrival picks up the stored record, so a costume still within its time is put on
    // again for just the seconds left.
    curCharPresetInfo = TryToParsePresetInfo(platform::data::Settings::Instance().GetString(CHAR_PRESET_INFO));
    Now([this](DateTime now) {
      const ResultPreset check = CheckCharPreset(now);
      if (!check.result) return;
      ChangePreset();
      StartRestore(check.remainTime);
    });
    return;
  }
  // Someone else arrived: they missed the call sent when the costume was put on, so each wearer
  // sends its own outfit to that player alone.
  Now([this, _uId, own](DateTime now) {
    if (!CheckCharPreset(now).result) return;
    const world::Character* avatar = AvatarOf(_uId);
    const platform::rooms::Player* player = avatar ? avatar->player() : nullptr;
    const std::string outfit = OutfitJson();
    if (platform::rooms::NetworkView* view = networkView.get(); view && player && !outfit.empty())
      view->RPC(kComponent, "RPCChangePreset", *player, own, outfit);
  });
}

// Leaving while the costume is worn clears the record in memory and in the settings, and its
// cooldown with it. Once the costume has ended the record stays, so a running cooldown goes on.
void PresetManager::LeaveWorld(const std::string& _uId) {
  if (_uId != OwnUserId()) return;
  Now([this](DateTime now) {
    if (!CheckCharPreset(now).result) return;
    curCharPresetInfo.reset();
    timer_.Stop();
    StoreInfo("");
  });
}

// Gives the avatar only if the caller owns it, so a remote call can change no avatar but the
// sender's. Both handlers must go through here.
world::Character* PresetManager::SendersAvatar(const RemoteCall& call, const std::string& uId) {
  world::Character* avatar = AvatarOf(uId);
  return avatar && avatar->IsOwner(call.senderActor) ? avatar : nullptr;
}

void PresetManager::RPCChangePreset(const RemoteCall& call, const std::string& uId, const std::string& json) {
  world::Character* avatar = SendersAvatar(call, uId);
  if (!avatar) return;
  auto outfit = platform::data::JsonRead<CharacterData>(json);
  // Text that does not read as an outfit is ignored, and the avatar keeps what it wears.
  if (!outfit.ok()) return;
  Wear(*avatar, outfit.value());
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::WorldPopUp, SoundType::EFFECT);
}

void PresetManager::RPCCRestorePreset(const RemoteCall& call, const std::string& uId) {
  // Wear passes the costume to the animation manager only and leaves worldCharInfo alone, so the
  // usual outfit can be taken from there.
  if (world::Character* avatar = SendersAvatar(call, uId)) Wear(*avatar, avatar->worldCharInfo().charData);
}

// Shared by change and restore, so both show the same effect at the avatar's place; the effect
// plays even if there is no animation manager to dress.
void PresetManager::Wear(world::Character& avatar, const CharacterData& outfit) {
  if (CharAnimManager* anim = avatar.charAnimMgr.get()) anim->SetCharData(outfit);
  const platform::Vector3 at = avatar.transform().position();
  if (EffectManager* effects = EffectManager::Instance()) effects->PlayEffect(kChangeEffect, platform::Vector2{at.x, at.y});
}

}  // namespace brisora
