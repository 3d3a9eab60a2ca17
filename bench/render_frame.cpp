// A world-like frame rendered headless at 540 x 960 with the software renderer: 15 avatars of
// 56 sprites (840), a canvas of 300 UI elements and 20 labels; against SDL's renderer replaying
// the same drawing.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/FramePeer.h"
#include "platform/core/Harness.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace platform;

// Lays the avatars out as 3 columns by 5 rows, with each avatar's 56 parts as its children. It
// takes no app argument and looks the atlas up through Current(), so the caller must have an
// App::Scope open.
void BuildAvatars() {
  auto atlas = render::AtlasLibrary::Current().Get("SampleAvatar");
  std::vector<std::shared_ptr<render::Sprite>> parts;
  atlas->GetSprites(parts);
  auto* cam = GameObject::Create("Main Camera")->AddComponent<render::Camera>();
  cam->gameObject()->set_tag("MainCamera");
  cam->transform().set_localPosition({0, 0, -10});
  for (int a = 0; a < 15; ++a) {
    auto* avatar = GameObject::Create("Avatar" + std::to_string(a));
    // The remainder picks the column and the integer division the row: avatar 14 lands at x = -1.8
    // + 2 * 1.8 = 1.8 and y = -3.6 + 4 * 1.8 = 3.6.
    avatar->transform().set_localPosition({-1.8f + (a % 3) * 1.8f, -3.6f + (a / 3) * 1.8f, 0});
    for (int p = 0; p < 56; ++p) {
      auto* part = GameObject::Create("part", avatar);
      // Repeatable scatter without a random generator: x stays within 0.30 and y within 0.42 of
      // the avatar's centre. Part 1 gets (4 - 5) * 0.06 = -0.06 and (1 - 6) * 0.07 = -0.35. The
      // pair of remainders repeats only after 11 * 13 = 143 parts, so no two of the 56 share a
      // position.
      part->transform().set_localPosition({((p * 37) % 11 - 5) * 0.06f, ((p * 53) % 13 - 6) * 0.07f, 0});
      // Parts 0 and 35 also pass this test but get angle 0, so six parts per avatar are really
      // rotated, by 15 to 60 degrees.
      if (p % 7 == 0) part->transform().set_localEulerAngles({0, 0, 15.0f * (p % 5)});
      auto* sr = part->AddComponent<render::SpriteRenderer>();
      sr->set_sprite(parts[p % parts.size()]);
      sr->set_sortingOrder(p);
      sr->set_flipX(p % 4 == 1);
    }
  }
}

void BuildUi() {
  auto atlas = render::AtlasLibrary::Current().Get("Sample");
  auto* root = GameObject::Create("Canvas");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::CanvasScaler>();
  const char* icons[] = {"icon_coin", "icon_crystal", "icon_heart"};
  // Counts panels as well as items, since both carry an Image: ten panels of 1 + 29 make exactly
  // 300. Changing either loop bound changes the load that the label in BM_RenderFrame states.
  int made = 0;
  for (int panel = 0; panel < 10; ++panel) {
    auto* p = GameObject::Create("Panel", root);
    auto* bg = p->AddComponent<ui::Image>();
    bg->set_sprite(atlas->GetSprite("panel_white"));
    bg->set_type(ui::ImageType::Sliced);
    auto* rt = bg->rectTransform();
    rt->set_sizeDelta({500, 330});
    rt->set_anchoredPosition({panel % 2 == 0 ? -270.0f : 270.0f, 780.0f - (panel / 2) * 380.0f});
    ++made;
    for (int i = 0; made < 300 && i < 29; ++i, ++made) {
      auto* item = GameObject::Create("Item", p);
      auto* img = item->AddComponent<ui::Image>();
      // Every third item has no sprite and is a translucent flat colour instead, so the frame
      // mixes textured and blended plain quads.
      if (i % 3 != 2) img->set_sprite(atlas->GetSprite(icons[i % 3]));
      else img->set_color(Color(0.3f, 0.6f, 0.9f, 0.8f));
      if (i % 5 == 0) item->AddComponent<ui::Button>();
      img->rectTransform()->set_sizeDelta({70, 70});
      img->rectTransform()->set_anchoredPosition({-200.0f + (i % 6) * 80.0f, 120.0f - (i / 6) * 70.0f});
    }
  }
  for (int l = 0; l < 20; ++l) {
    auto* label = GameObject::Create("Label", root)->AddComponent<ui::Label>();
    label->rectTransform()->set_sizeDelta({500, 60});
    label->rectTransform()->set_anchoredPosition({l % 2 == 0 ? -270.0f : 270.0f, 900.0f - l * 90.0f});
    // The number makes each label's string different, and the odd ones add markup: label 3 reads
    // "<b>Coins</b> x360".
    label->set_text(l % 2 == 0 ? "익명으로 로그인 " + std::to_string(l) : "<b>Coins</b> x" + std::to_string(l * 120));
    label->set_fontSize(40);
    label->set_color(Color::Black());
  }
}

void BM_RenderFrame(benchmark::State& state) {
  // The argument is a bit mask: 1 builds the avatars, 2 the UI, 3 both.
  const bool world = state.range(0) & 1, uiOn = state.range(0) & 2;
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  render::Renderer::Create(app, {.width = 540, .height = 960});
  if (world) BuildAvatars();
  if (uiOn) BuildUi();
  h.Step(3);  // placeholder art, text and uploads happen once, before timing
  bench::FramePeer peer(app);
  // The time recorded is the seconds Step() returns, not the loop's wall time; this depends on
  // UseManualTime() in the registration.
  for (auto _ : state) state.SetIterationTime(peer.Step());
  peer.Report(state);
  state.counters["draw_calls"] = render::Renderer::Of(app).frameDrawCalls();
  // BRISORA_BENCH_PNG=<folder> keeps a picture of each variant's frame.
  if (const char* dir = std::getenv("BRISORA_BENCH_PNG"))
    (void)render::Renderer::Of(app).Screenshot(std::string(dir) + "/render_frame_" + std::to_string(state.range(0)) + ".png");
  state.SetLabel(world && uiOn ? "840 sprites + 300 UI + 20 labels" : world ? "840 sprites" : "300 UI + 20 labels");
}
BENCHMARK(BM_RenderFrame)->Arg(3)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
