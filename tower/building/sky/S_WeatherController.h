#pragma once
// The tower lobby's sky and rooms follow the weather and the time of day of the location manager:
// the sky material's "_Color1"/"_Color2" and the room material's six face colours fade towards the
// table's colour set of (SkyType, WeatherType), the thunder, rain, snow and stars effects follow
// the weather, the shadow colour goes out on the bus (CHANGE_SHADOW_COLOR) and the weather icon to
// the lobby. A first pass at start sets the colours at once and asks for the weather (the location
// manager built with the lobby knows none yet); then every 1200 s of real time (and when the app
// comes back from the background) a fresh weather is asked for while the network is reachable,
// and only a change of weather or sky restarts the fades. Another player's tower shows
// the Day and Clear colours at once (GoOtherTower) until BackLobby.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Material.h"
#include "tower/building/sky/O_RainParticle.h"
#include "tower/building/sky/O_SnowParticle.h"
#include "tower/building/sky/O_StarsParticle.h"
#include "tower/building/sky/O_Thunder.h"
#include "tower/building/sky/WeatherColorTable.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class S_WeatherController : public L_Singletone<S_WeatherController> {
 public:
  static constexpr double kCheckSeconds = 1200;
  static constexpr float kCheckSpeed = 0.1f, kResumeSpeed = 1;
  static constexpr float kAtOnce = std::numeric_limits<float>::max();  // the target on the second frame

  std::shared_ptr<platform::render::Material> skyBoxMaterial = platform::render::Material::Create("SkyBox");
  std::shared_ptr<platform::render::Material> roomMaterial = platform::render::Material::Create("Room");
  platform::Weak<O_Thunder> thunder;
  platform::Weak<O_RainParticle> raninParticle;
  platform::Weak<O_SnowParticle> snowParticle;
  platform::Weak<O_StarsParticle> starsParticle;
  WeatherColorTable table;
  // Seams, each with a default: the weather request (the location manager's UpdateWeather; the
  // callback runs only after a good answer), the network check, and the lobby's weather icon.
  std::function<void(std::function<void()>)> updateWeather;
  std::function<bool()> reachable;
  std::function<void(const WeatherSkyBoxColor&)> setWeatherIcon;

  SkyType skyType() const;
  WeatherType weatherType() const;
  platform::Color GetShadowColor() const;
  const WeatherSkyBoxColor& GetWeatherIcon() const;

  void UpdateMaterialColor(float changeSpeed) { UpdateMaterialColor(skyType(), weatherType(), changeSpeed); }
  // Asks for the weather; when the answer's weather or sky differs from `sky` and `weather`, the
  // running fades stop, new ones start at `changeSpeed` and the effects follow.
  void UpdateMaterialColor(SkyType sky, WeatherType weather, float changeSpeed);
  void ChangeSkyBoxColor(SkyType sky, WeatherType weather, float changeSpeed);
  void ChangeRoomMaterialColor(SkyType sky, WeatherType weather, float changeSpeed);
  void ChangeSkyBoxColor(float changeSpeed) { ChangeSkyBoxColor(skyType(), weatherType(), changeSpeed); }
  void ChangeRoomMaterialColor(float changeSpeed) { ChangeRoomMaterialColor(skyType(), weatherType(), changeSpeed); }
  void GoOtherTower();
  void BackLobby();
  void ChangeMaterialColor();
  void StopAllMaterialCoroutine();
  // The effects, the shadow colour and the icon of the current weather and sky.
  void ApplyEffects();
  int runningColorChanges() const;
  int weatherAsks() const { return weatherAsks_; }

  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  platform::Routine CheckLoop();
  platform::Routine ChangeMaterialColorCor(std::shared_ptr<platform::render::Material> material,
                                           platform::Color target, const char* property, float speed);
  void StartColorChange(const std::shared_ptr<platform::render::Material>& material, platform::Color target,
                        const char* property, float speed);
  void AskWeather(std::function<void()> done);
  bool Reachable() const;

  std::vector<platform::RoutineHandle> chagneMaterialColorCor;
  int weatherAsks_ = 0;
};

}  // namespace brisora
