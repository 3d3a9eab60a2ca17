// The world chat on one client: a frame with a full log of 20 lines and 15 avatars' balloons held
// open, drawn at 540 x 960 headless, with the heap allocations of that frame (none are expected
// once the lines are laid out); and accepting one line (log, pooled line, balloon, trace).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/popup/PopUpCanvas.h"
#include "bench/CountingNew.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "world/chat/CharChatManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatPanelBuilder.h"
#include "world/chat/EmoticonManager.h"

namespace {

using namespace platform;
using namespace brisora;

constexpr int kAvatars = 15;

struct ChatScene {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  ChatManager* chat = nullptr;
  std::vector<GameObject*> avatars;

  explicit ChatScene(bool draw) {
    if (draw) {
      (void)render::Renderer::Create(app, {.width = 540, .height = 960});
      GameObject::Create("Main Camera")->AddComponent<render::Camera>()->set_orthographicSize(18.5f);
    }
    BuildPopUpCanvas();
    chat = GameObject::Create("ChatManager")->AddComponent<ChatManager>();
    ChatPanelBuilder::Build(nullptr, *chat, GameObject::Create("EmoticonManager")->AddComponent<EmoticonManager>());
    chat->InitChatMgr();
    for (int i = 0; i < kAvatars; ++i) {
      GameObject* a = GameObject::Create("Avatar" + std::to_string(i));
      a->transform().set_localPosition({static_cast<float>(i % 5) * 4 - 8, static_cast<float>(i / 5) * 6 - 8, 0});
      avatars.push_back(a);
    }
    for (int i = 0; i < 40; ++i) Say(i);
    h.Step(10);
  }
  // A line of avatar i % 15, held for about a minute.
  void Say(int i) {
    ChatData d;
    d.senderUserId = "u" + std::to_string(i % kAvatars);
    d.senderNick = "Player " + std::to_string(i % kAvatars);
    d.chat = "line " + std::to_string(i) + std::string(500, '.').substr(0, 60 + i % 20) + " 안녕 こんにちは";
    d.isBalloon = true;
    chat->AddChat(avatars[static_cast<size_t>(i % kAvatars)], d);
  }
};

void Frame(benchmark::State& state, bool draw) {
  ChatScene scene(draw);
  FrameAllocations counted;
  for (auto _ : state) counted.Count([&] { scene.h.Step(); });
  state.counters["allocs_per_frame"] = counted.PerFrame();
}

void BM_ChatFrameUpdate(benchmark::State& state) { Frame(state, false); }
void BM_ChatFrameDrawn(benchmark::State& state) { Frame(state, true); }

void BM_ChatAcceptLine(benchmark::State& state) {
  ChatScene scene(false);
  int i = 100;
  long allocations = 0, lines = 0;
  for (auto _ : state) {
    const long before = gAllocations.load();
    scene.Say(i++);
    allocations += gAllocations.load() - before;
    ++lines;
    state.PauseTiming();
    scene.h.Step();
    state.ResumeTiming();
  }
  state.counters["allocs_per_line"] = static_cast<double>(allocations) / static_cast<double>(lines);
}

BENCHMARK(BM_ChatFrameUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatAcceptLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
