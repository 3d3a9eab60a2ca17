/*
 * Turns the location manager's current sky and weather into colour fades, effect switches, a
 * shadow colour event and an icon. A request for fresh weather carries the pair known when it was
 * made, and the answer is compared with that pair, so unchanged weather leaves running fades
 * alone. Each material property fades in its own coroutine, and the handles share one list.
 * UpdateMaterialColor, GoOtherTower and BackLobby empty that list before they start new fades,
 * since two fades of one property would both write it each frame.
 */
#include "tower/building/sky/S_WeatherController.h"

#include <algorithm>
#include <limits>

#include "platform/core/Time.h"
#include "tower/building/sky/SkyClock.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/location/M_LocationManager.h"

namespace brisora {

void S_WeatherController::Start() {
  L_Singletone<S_WeatherController>::Start();
  // Only the registered instance starts the loop, so a second controller asks for no weather of
  // its own.
  if (!IsRegisteredInstance()) return;
  StartCoroutine(CheckLoop());
}

SkyType S_WeatherController::skyType() const {
  const M_LocationManager* l = M_LocationManager::Instance();
  return l ? l->skyType : SkyType::Day;
}

WeatherType S_WeatherController::weatherType() const {
  const M_LocationManager* l = M_LocationManager::Instance();
  return l ? l->weatherType : WeatherType::Clear;
}

platform::Color S_WeatherController::GetShadowColor() const {
  return table.GetRoomMaterialColor(skyType(), weatherType()).shadowColor;
}

const WeatherSkyBoxColor& S_WeatherController::GetWeatherIcon() const {
  return table.GetSkyBoxColor(skyType(), weatherType());
}

bool S_WeatherController::Reachable() const { return reachable ? reachable() : S_LoadingPanelController::Reachable(); }

void S_WeatherController::AskWeather(std::function<void()> done) {
  // Counted before the route is chosen: with neither a hook nor a location manager the ask still
  // counts, but `done` is dropped without a call.
  ++weatherAsks_;
  if (updateWeather) return updateWeather(std::move(done));
  if (M_LocationManager* l = M_LocationManager::Instance()) l->UpdateWeather(std::move(done));
}

platform::Routine S_WeatherController::CheckLoop() {
  // first pass: the weather known now, at once, over whatever runs
  ChangeSkyBoxColor(kAtOnce);
  ChangeRoomMaterialColor(kAtOnce);
  ApplyEffects();
  // the location manager of this scene has no weather yet: the first answer is asked for here
  if (Reachable()) UpdateMaterialColor(kResumeSpeed);
  const SkyClock& clock = SkyClock::Current();
  double next = clock.Now() + kCheckSeconds;
  for (;;) {
    // The lambda refers to `next` and `clock`, which live in the coroutine's frame and so stay
    // valid while it is suspended.
    co_await platform::WaitUntil([&clock, &next] { return clock.Now() >= next; });
    // Counted from now and not from the old due time, so a long gap brings one check instead of a
    // burst: due at 1200 but woken at 5000, the next one comes at 6200.
    next = clock.Now() + kCheckSeconds;
    if (Reachable()) UpdateMaterialColor(kCheckSpeed);
  }
}

void S_WeatherController::OnApplicationPause(bool paused) {
  // An extra ask on return from the background; it does not move the loop's own due time.
  if (!paused && IsRegisteredInstance() && Reachable()) UpdateMaterialColor(kResumeSpeed);
}

void S_WeatherController::UpdateMaterialColor(SkyType sky, WeatherType weather, float changeSpeed) {
  // The answer may come after the controller is gone, so the callback holds it weakly and checks
  // before use.
  const platform::Weak<S_WeatherController> self(this);
  AskWeather([self, sky, weather, changeSpeed] {
    S_WeatherController* c = self.get();
    // With Day and Clear captured, an answer of Day and Clear ends here, while Day and Rainy goes
    // on to new fades.
    if (!c || (c->skyType() == sky && c->weatherType() == weather)) return;
    c->StopAllMaterialCoroutine();
    c->ChangeSkyBoxColor(changeSpeed);
    c->ChangeRoomMaterialColor(changeSpeed);
    c->ApplyEffects();
  });
}

// Unlike UpdateMaterialColor, this compares nothing: an unchanged answer starts the fades too, and
// the effects, shadow and icon stay as they are.
void S_WeatherController::ChangeMaterialColor() {
  const platform::Weak<S_WeatherController> self(this);
  AskWeather([self] {
    if (S_WeatherController* c = self.get()) {
      c->ChangeSkyBoxColor(kCheckSpeed);
      c->ChangeRoomMaterialColor(kCheckSpeed);
    }
  });
}

void S_WeatherController::ApplyEffects() {
  const WeatherType w = weatherType();
  const bool night = skyType() == SkyType::Night;
  if (O_Thunder* t = thunder.get()) t->ControlActiveThunder(w == WeatherType::Thunder);
  // Thunder weather brings rain as well, so this emitter runs in two weathers; the stars below
  // need both a clear sky and night.
  if (O_RainParticle* r = raninParticle.get()) r->ControlActiveEmission(w == WeatherType::Rainy || w == WeatherType::Thunder);
  if (O_SnowParticle* s = snowParticle.get()) s->ControlActiveEmission(w == WeatherType::Snow);
  if (O_StarsParticle* s = starsParticle.get()) s->ControlActiveEmission(w == WeatherType::Clear && night);
  const platform::Color shadow = GetShadowColor();
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(EVENT_TYPE::CHANGE_SHADOW_COLOR, this, TowerColor{shadow.r, shadow.g, shadow.b, shadow.a});
  if (setWeatherIcon) setWeatherIcon(GetWeatherIcon());
}

// Changes the colours only and leaves the location manager's sky and weather alone, so BackLobby
// can work out the lobby's own colours from them.
void S_WeatherController::GoOtherTower() {
  StopAllMaterialCoroutine();
  ChangeSkyBoxColor(SkyType::Day, WeatherType::Clear, kAtOnce);
  ChangeRoomMaterialColor(SkyType::Day, WeatherType::Clear, kAtOnce);
}

void S_WeatherController::BackLobby() {
  StopAllMaterialCoroutine();
  ChangeSkyBoxColor(kAtOnce);
  ChangeRoomMaterialColor(kAtOnce);
}

void S_WeatherController::ChangeSkyBoxColor(SkyType sky, WeatherType weather, float changeSpeed) {
  const WeatherSkyBoxColor& c = table.GetSkyBoxColor(sky, weather);
  StartColorChange(skyBoxMaterial, c.color1, "_Color1", changeSpeed);
  StartColorChange(skyBoxMaterial, c.color2, "_Color2", changeSpeed);
}

// Six properties share three table colours: front feeds _F and _D, left feeds _L and _R, top feeds
// _B and _T.
void S_WeatherController::ChangeRoomMaterialColor(SkyType sky, WeatherType weather, float changeSpeed) {
  const WeatherRoomMaterialColor& c = table.GetRoomMaterialColor(sky, weather);
  StartColorChange(roomMaterial, c.frontColor1, "_Color1_F", changeSpeed);
  StartColorChange(roomMaterial, c.topColor1, "_Color1_B", changeSpeed);
  StartColorChange(roomMaterial, c.leftColor1, "_Color1_L", changeSpeed);
  StartColorChange(roomMaterial, c.leftColor1, "_Color1_R", changeSpeed);
  StartColorChange(roomMaterial, c.topColor1, "_Color1_T", changeSpeed);
  StartColorChange(roomMaterial, c.frontColor1, "_Color1_D", changeSpeed);
}

void S_WeatherController::StartColorChange(const std::shared_ptr<platform::render::Material>& material,
                                           platform::Color target, const char* property, float speed) {
  if (!material) return;
  // finished changes leave the list as new ones come
  std::erase_if(chagneMaterialColorCor, [](const platform::RoutineHandle& h) { return !h.running(); });
  chagneMaterialColorCor.push_back(StartCoroutine(ChangeMaterialColorCor(material, target, property, speed)));
}

// The material is held by value and so outlives the fade, but `property` is a bare pointer read
// again on each frame, so callers must pass a string that lasts, such as a literal.
platform::Routine S_WeatherController::ChangeMaterialColorCor(std::shared_ptr<platform::render::Material> material,
                                                              platform::Color target, const char* property, float speed) {
  const platform::Color start = material->GetColor(property);
  float timer = 0;
  for (;;) {
    // The speed is the share of the way covered per second: 0.1 takes 10 s and stands at 0.4 after
    // 4 s. With kAtOnce the first pass still gives 0, as the timer is 0, and the next frame with a
    // positive delta reaches 1.
    const float k = std::clamp(timer * speed, 0.0f, 1.0f);
    // At the end the exact target is written, because a rounded Lerp result might never equal it
    // and the loop ends on equality.
    const platform::Color now = k >= 1 ? target : platform::Color::Lerp(start, target, k);
    material->SetColor(property, now);
    // This also ends a fade on its first pass when the property already has the target colour.
    if (now == target) co_return;
    timer += platform::Time::deltaTime();
    co_await platform::NextFrame{};
  }
}

// A stopped fade leaves its property at the colour reached, and the next fade reads that as its
// start, so there is no jump.
void S_WeatherController::StopAllMaterialCoroutine() {
  for (platform::RoutineHandle& h : chagneMaterialColorCor) h.Stop();
  chagneMaterialColorCor.clear();
}

int S_WeatherController::runningColorChanges() const {
  // Finished handles stay in the list until the next StartColorChange, so its size would count too
  // many.
  return static_cast<int>(std::count_if(chagneMaterialColorCor.begin(), chagneMaterialColorCor.end(),
                                        [](const platform::RoutineHandle& h) { return h.running(); }));
}

}  // namespace brisora
