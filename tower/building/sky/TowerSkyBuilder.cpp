/*
 * Creates the lobby's sky objects and ties them to the weather controller, which drives them
 * afterwards. The gradient and the rooms share the controller's materials, so a fade there shows
 * without further calls. The emitters start switched off and the thunder's shapes start at alpha
 * 0, which ScreenShape does not draw, so neither shows until its effect changes it. The icon is
 * reached through a callback that holds it weakly.
 */
#include "tower/building/sky/TowerSkyBuilder.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/widgets/UiKit.h"
#include "app/widgets/UiSkin.h"
#include "platform/core/App.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tower/building/sky/TestWeatherButton.h"
#include "tower/core/location/M_LocationManager.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using platform::render::ParticleSystem;

// A square picture with a thin vertical streak down its middle (a falling drop).
std::shared_ptr<platform::render::Sprite> StreakSprite() {
  // Made on the first call and shared by later ones, so the texture is filled once.
  static const std::shared_ptr<platform::render::Sprite> sprite = [] {
    constexpr int n = 32;
    auto t = platform::render::Texture::Create(n, n);
    platform::render::Color32* px = t->mutableTopDownData();
    // Only columns 15 and 16 of the 32 are written. Alpha grows from 60 in row 0 through 154 in
    // row 15 to 255 in row 31; multiplying before the integer division keeps the steps fine.
    for (int y = 0; y < n; ++y)
      for (int x = n / 2 - 1; x <= n / 2; ++x)
        px[y * n + x] = {255, 255, 255, static_cast<uint8_t>(60 + 195 * y / (n - 1))};  // brightest at its foot
    return platform::render::Sprite::Create(t);
  }();
  return sprite;
}

ParticleSystem* Particles(const char* name, int order, Color color, float size, float speed, float rate,
                          platform::Vector2 box) {
  auto* p = GameObject::Create(name)->AddComponent<ParticleSystem>();
  p->set_sortingOrder(order);
  auto& main = p->main();
  main.startColor = color;
  main.startSize = size;
  main.startSpeed = speed;
  main.maxParticles = 600;
  p->emission().rateOverTime = rate;
  p->emission().enabled = false;  // the weather turns it on
  p->shape().shapeType = platform::render::ParticleShapeType::Box;
  p->shape().boxSize = box;
  return p;
}

// `Effect` must have `mainParticle` and `lobby` members. The box has no height, so particles start
// along a line, and its 60 is a starting width that a later placement can replace.
template <class Effect>
Effect* Fall(const char* name, TowerLobby* lobby, Color color, float size, float speed, float rate) {
  ParticleSystem* p = Particles(name, TowerSkyBuilder::kFallOrder, color, size, speed, rate, {60, 0});
  auto* effect = p->gameObject()->AddComponent<Effect>();
  effect->mainParticle = p;
  effect->lobby = lobby;
  return effect;
}

ScreenShape* Shape(const char* name, GameObject* parent, int order, Color color) {
  auto* s = GameObject::Create(name, parent)->AddComponent<ScreenShape>();
  s->set_sortingOrder(order);
  s->SetColor(color);
  return s;
}

// A zigzag bolt from the top of the screen, about `x` (share of the width).
std::vector<platform::Vector2> Bolt(float x) {
  // For x 0.78 the spine runs through 0.78, 0.73, 0.80 and 0.72, ending at 0.40 of the height.
  const platform::Vector2 spine[] = {{x, 0}, {x - 0.05f, 0.16f}, {x + 0.02f, 0.20f}, {x - 0.06f, 0.40f}};
  std::vector<platform::Vector2> tris;
  for (size_t i = 0; i + 1 < std::size(spine); ++i) {
    const platform::Vector2 a = spine[i], b = spine[i + 1];
    // The half width shrinks with each segment: 0.012, 0.0096, then 0.0072.
    const float w = 0.012f * (1 - 0.2f * static_cast<float>(i));
    // A segment has the same width at both ends, so it is a parallelogram cut into two triangles;
    // the three segments give 18 points, in the threes that ScreenShape expects.
    tris.insert(tris.end(), {{a.x - w, a.y}, {a.x + w, a.y}, {b.x + w, b.y}, {a.x - w, a.y}, {b.x + w, b.y}, {b.x - w, b.y}});
  }
  return tris;
}

O_Thunder* BuildThunder() {
  GameObject* go = GameObject::Create("thunder");
  auto* thunder = go->AddComponent<O_Thunder>();
  ScreenShape* cover = Shape("thunderCover", go, TowerSkyBuilder::kThunderOrder, {1, 1, 0.96f, 0});
  thunder->thunderCoverRenderer = cover;
  // The side follows from x: 0.78 is above 0.5 and becomes the right bolt, 0.24 the left one.
  for (auto [name, x] : {std::pair{"rightThunder", 0.78f}, std::pair{"leftThunder", 0.24f}}) {
    // One order above the cover, so the bolts are drawn over it and are not tinted by it.
    ScreenShape* bolt = Shape(name, go, TowerSkyBuilder::kThunderOrder + 1, {1, 0.97f, 0.7f, 0});
    bolt->triangles = Bolt(x);
    (x > 0.5f ? thunder->rightThunder : thunder->leftThunder) = bolt;
  }
  return thunder;
}

void BuildIcon(GameObject* panels, S_WeatherController* weather) {
  platform::ui::Image* icon = UiKit::Image("weatherIcon", panels, {{96, 96}, {440, 420}}, Color::White());
  // Touches pass through the icon to whatever lies beneath.
  icon->set_raycastTarget(false);
  // The controller keeps the callback and may outlive the panel, so the image is held weakly.
  const platform::Weak<platform::ui::Image> weak(icon);
  weather->setWeatherIcon = [weak](const WeatherSkyBoxColor& set) {
    platform::ui::Image* image = weak.get();
    if (!image) return;
    auto picture = set.weatherIcon.empty() ? nullptr : UiSkin::Picture(set.weatherIcon.c_str());
    image->set_sprite(picture);
    // White leaves a found picture's own colours unchanged; without one, the plain image shows the
    // table's icon colour.
    image->set_color(picture ? Color::White() : set.iconColor);
  };
}

#ifdef BRISORA_DEVELOPER
void BuildTestButton(GameObject* panels, TowerLobby* lobby) {
  auto* button = UiKit::Button("btnTestWeather", panels, {{220, 120}, {125, 420}}, UiPalette::kButton,
                               {"Sky", {.size = 44, .color = UiPalette::kInk}});
  auto* test = button->gameObject()->AddComponent<TestWeatherButton>();
  // Clear day, rain, thunder, snow, cloudy, clear sunset, clear night, then again
  static constexpr std::array<std::pair<WeatherType, SkyType>, 7> kCycle{{
      {WeatherType::Rainy, SkyType::Day}, {WeatherType::Thunder, SkyType::Day}, {WeatherType::Snow, SkyType::Day},
      {WeatherType::Cloudy, SkyType::Day}, {WeatherType::Clear, SkyType::Sunset}, {WeatherType::Clear, SkyType::Night},
      {WeatherType::Clear, SkyType::Day}}};
  // Shared so that the counter outlives this function and the const lambda can still change it.
  auto step = std::make_shared<size_t>(0);
  button->onClick.Add([test, step] {
    // The first click gives rain by day, taking clear day as the start; the seventh gives clear
    // day and wraps the index from 6 to 0.
    test->weatherType = kCycle[*step].first;
    test->skyType = kCycle[*step].second;
    *step = (*step + 1) % kCycle.size();
    test->ClickTestWeather();
  });
  lobby->SetControls({InputState::SHOW_TOWER}, {button->gameObject()});
}
#endif

}  // namespace

S_WeatherController* TowerSkyBuilder::Build(GameObject* panels, TowerLobby* lobby) {
  auto* weather = GameObject::Create("WeatherController")->AddComponent<S_WeatherController>();
  // the weather's first lookup is the controller's, whose answer it shows
  if (auto* location = platform::App::Current().FindObjectOfType<M_LocationManager>()) location->lookUpOnStart = false;
  // The result is not needed here: cells that were not read keep their defaults, so lookups still
  // answer.
  weather->table.Load();
  // The same material object, not a copy, so the controller's fades reach the rooms.
  lobby->roomMaterial = weather->roomMaterial;

  ScreenShape* sky = Shape("SkyBox", nullptr, kSkyOrder, Color::White());
  // From here the gradient reads its colours from the material at each draw, and the white given
  // above no longer shows.
  sky->material = weather->skyBoxMaterial;

  ParticleSystem* stars = Particles("starsParticle", kStarsOrder, {1, 1, 0.85f, 1}, 0.8f, 0, 14, {60, 70});
  // At 14 new stars a second and 7 s each, about 98 are alive at once, well under the cap of 600.
  // They have no speed and fade out in place.
  stars->main().startLifetime = 7;
  stars->colorOverLifetime().enabled = true;
  stars->colorOverLifetime().end = {1, 1, 1, 0};
  auto* starsEffect = stars->gameObject()->AddComponent<O_StarsParticle>();
  starsEffect->mainParticle = stars;
  starsEffect->lobby = lobby;
  starsEffect->followPosYTarget = &lobby->towerCamera().camera().node();
  starsEffect->adjustPosY = kStarsBelowCamera;
  weather->starsParticle = starsEffect;

  auto* rain = Fall<O_RainParticle>("rainParticle", lobby, {0.75f, 0.85f, 1, 0.8f}, 2.2f, -45, 70);
  // Only the rain takes the streak; the snow keeps the particle system's own sprite.
  rain->mainParticle.get()->set_sprite(StreakSprite());
  weather->raninParticle = rain;
  weather->snowParticle = Fall<O_SnowParticle>("snowParticle", lobby, {1, 1, 1, 0.95f}, 0.8f, -6.5f, 25);
  weather->thunder = BuildThunder();
  BuildIcon(panels, weather);
#ifdef BRISORA_DEVELOPER
  BuildTestButton(panels, lobby);
#endif
  return weather;
}

}  // namespace brisora
