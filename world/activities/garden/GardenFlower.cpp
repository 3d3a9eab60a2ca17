#include "world/activities/garden/GardenFlower.h"

#include "online/player/TimeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/Settings.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/garden/GardenFlowerInteract.h"
#include "world/activities/garden/GardenFlowerStep.h"
#include "world/activities/garden/GardenManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora {

void GardenFlower::InitFlower(int _idx) {
  gFData =
      GardenFlowerData::FromStored(_idx, platform::data::Settings::Instance().GetString(GardenFlowerData::Key(_idx)));
  ActiveFlowerStep(gFData.step);
  SetEffect(false);
}

GardenFlowerStep* GardenFlower::ActiveFlowerStep(GardenStep step) {
  GardenFlowerStep* shown = nullptr;
  for (auto& s : gFlowerSteps) {
    GardenFlowerStep* st = s.get();
    if (!st) continue;
    st->ActiveStep(st->step == step);
    if (st->step == step) shown = st;
  }
  gFData.step = step;
  return shown;
}

platform::Vector2 GardenFlower::Position() const { return ActivityFx::Flat(transform().position()); }

void GardenFlower::SetEffect(bool playing) {
  if (platform::GameObject* fx = growupEffect.get(); fx && fx->activeSelf() != playing) fx->SetActive(playing);
}

bool GardenFlower::OwnAvatarWithin(float distance) const {
  const CharacterManager* mgr = CharacterManager::Instance();
  const world::Character* me = mgr ? mgr->myCharacter.get() : nullptr;
  return me && ActivityFx::Dist2(ActivityFx::Flat(me->transform().position()), Position()) <= distance * distance;
}

void GardenFlower::CheckGlowUpFlower(DateTime _now) {
  GardenFlowerInteract* spot = gFinteract.get();
  switch (gFData.step) {
    case GardenStep::g_f:
      SetEffect(false);
      nextInteraction = GardenInteraction::Reward;
      return;
    case GardenStep::l_f:
      SetEffect(false);
      nextInteraction = GardenInteraction::RemoveFlower;
      return;
    case GardenStep::wilt:
      SetEffect(false);
      nextInteraction = GardenInteraction::RemoveWilt;
      return;
    default: break;
  }
  if (!gFData.nextGlowUpTimeStr.empty()) {
    CheckGroupUp(_now);
    return;
  }
  if (!gFData.glowUpTimeStr.empty() && CheckWilt(_now)) return;
  nextInteraction = GardenInteraction::Water;
  if (spot) spot->ShowPanelAndButton();
}

bool GardenFlower::CheckWilt(DateTime _now) {
  const GardenManager* mgr = gardenMgr.get();
  if (!mgr || _now.SecondsSince(gFData.glowUpTime) < mgr->Info().wilt_t) return false;
  ActiveFlowerStep(GardenStep::wilt);
  nextInteraction = GardenInteraction::RemoveWilt;
  if (GardenFlowerInteract* spot = gFinteract.get()) spot->HideAll();
  SaveState();
  return true;
}

void GardenFlower::CheckGroupUp(DateTime _now) {
  GardenFlowerInteract* spot = gFinteract.get();
  const double elapsed = _now.SecondsSince(gFData.nextGlowUpTime);
  if (elapsed >= 0) {
    SetEffect(false);
    if (spot) {
      spot->ActiveInteract(false);
      spot->ActiveProgressBar(false);
    }
    switch (gFData.step) {
      case GardenStep::sprout: GrowUp(GardenStep::s_f, _now); break;
      case GardenStep::s_f: GrowUp(GardenStep::m_f, _now); break;
      case GardenStep::m_f: {
        const GardenManager* mgr = gardenMgr.get();
        const int r = platform::Random::Range(0, 100);
        GrowUp(mgr && GrowsGolden(mgr->Info().g_f_rate, r) ? GardenStep::g_f : GardenStep::l_f, _now);
        if (spot && OwnAvatarWithin(kNearGrowDistance)) spot->ShowPanelAndButton();
        break;
      }
      case GardenStep::ripe: GrowUp(GardenStep::sprout, _now); break;
      default: break;
    }
    return;
  }
  switch (gFData.step) {
    case GardenStep::l_f: nextInteraction = GardenInteraction::RemoveFlower; break;
    case GardenStep::g_f: nextInteraction = GardenInteraction::Reward; break;
    case GardenStep::wilt: nextInteraction = GardenInteraction::RemoveWilt; break;
    case GardenStep::ripe: break;
    default:
      if (spot) {
        spot->ActiveProgressBar(true);
        spot->UpdateProgressBar(
            gFData.nextTimeGap > 0 ? static_cast<float>((gFData.nextTimeGap + elapsed) / gFData.nextTimeGap) : 0.0f);
      }
      SetEffect(true);
      nextInteraction = GardenInteraction::None;
  }
}

void GardenFlower::GrowUp(GardenStep step, DateTime _now) {
  GardenFlowerStep* shown = ActiveFlowerStep(step);
  gFData.nextGlowUpTimeStr.clear();
  gFData.SetGlowUp(_now);
  if (shown) shown->PlayAnim("GrowUp");
  switch (step) {
    case GardenStep::s_f:
    case GardenStep::m_f: nextInteraction = GardenInteraction::Water; break;
    case GardenStep::l_f: nextInteraction = GardenInteraction::RemoveFlower; break;
    case GardenStep::g_f: nextInteraction = GardenInteraction::Reward; break;
    default: break;
  }
  SaveState();
}

float GardenFlower::WaterGap() const {
  const GardenManager* mgr = gardenMgr.get();
  if (!mgr) return 0;
  const GardenFlowerInfoData& info = mgr->Info();
  switch (gFData.step) {
    case GardenStep::sprout: return platform::Random::Range(info.min_sprout_t, info.max_sprout_t);
    case GardenStep::s_f: return platform::Random::Range(info.min_s_f_t, info.max_s_f_t);
    case GardenStep::m_f: return platform::Random::Range(info.min_m_f_t, info.max_m_f_t);
    default: return 0;
  }
}

void GardenFlower::Water(DateTime now) {
  const float gap = WaterGap();
  gFData.SetNextGlowUp(now.AddSeconds(gap));
  gFData.nextTimeGap = gap;
  CheckGlowUpFlower(now);
  if (GardenFlowerInteract* spot = gFinteract.get()) {
    spot->ActiveInteract(false);
    spot->ActiveButton(false);
  }
  SaveState();
}

void GardenFlower::StartRegrowth(DateTime now) {
  const GardenManager* mgr = gardenMgr.get();
  const float gap = mgr ? platform::Random::Range(mgr->Info().min_sprout_t, mgr->Info().max_sprout_t) : 0.0f;
  gFData.SetNextGlowUp(now.AddSeconds(gap));
  CheckGlowUpFlower(now);
  SaveState();
}

void GardenFlower::InteractFlower(GardenInteraction interaction) {
  GardenManager* mgr = gardenMgr.get();
  switch (interaction) {
    case GardenInteraction::RemoveWilt:
      ActiveFlowerStep(GardenStep::sprout);
      gFData.ClearTimes();
      SaveState();
      break;
    case GardenInteraction::Water:
      if (mgr) mgr->RequestTime(this, [this](DateTime now) { Water(now); });
      break;
    case GardenInteraction::RemoveFlower:
    case GardenInteraction::Reward:
      ActiveFlowerStep(GardenStep::ripe);
      nextInteraction = GardenInteraction::None;
      if (GardenFlowerInteract* spot = gFinteract.get()) spot->HideAll();
      if (mgr) mgr->RequestTime(this, [this](DateTime now) { StartRegrowth(now); });
      if (interaction == GardenInteraction::Reward && mgr) mgr->GiveGift(*this);
      break;
    case GardenInteraction::None: break;
  }
}

void GardenFlower::SaveState() {
  auto& settings = platform::data::Settings::Instance();
  settings.SetString(GardenFlowerData::Key(gFData.idx), gFData.ToStored());
  settings.Save();
}

}  // namespace brisora
