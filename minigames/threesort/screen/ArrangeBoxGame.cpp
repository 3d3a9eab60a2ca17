/*
 * Owns the rules object and gates it with two flags: nothing ticks before started_, and input
 * stops at over_. Awake builds the board, so Board() may be used only after it has run.
 */
#include "minigames/threesort/screen/ArrangeBoxGame.h"

#include "app/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace brisora {

namespace {

using platform::input::Key;

}  // namespace

void ArrangeBoxGame::Awake() {
  // The draw starts at 1, so the seed in use is not 0.
  if (settings.seed == 0) settings.seed = static_cast<uint64_t>(platform::Random::Range(1, 1 << 30));
  board_ = std::make_unique<ThreeSortBoard>(settings);
  onSound_ = board_->board.OnSound.Subscribe([](SoundName name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT);
  });
  onOver_ = board_->board.OverContainerEvent.Subscribe([this] { over_ = true; });
}

void ArrangeBoxGame::StartGame() {
  // A second call is ignored, so the spawner's routine is started once.
  if (started_) return;
  started_ = true;
  board_->spawner.StartRoutine();
}

void ArrangeBoxGame::Select(int line) {
  if (started_ && !over_) board_->select.Select(line);
}

void ArrangeBoxGame::Update() {
  if (!started_) return;
  const auto& input = platform::input::Input::Of(app());
  if (!over_) {
    if (input.GetKeyDown(Key::Q)) Select(0);
    if (input.GetKeyDown(Key::W)) Select(1);
    if (input.GetKeyDown(Key::E)) Select(2);
    if (input.GetKeyDown(Key::Space)) board_->spawner.AddLine();
  }
  // Still runs after the game is over, so motion already under way can finish.
  board_->Tick(platform::Time::deltaTime());
}

}  // namespace brisora
