#include "minigames/oncegame/screen/OnceGameScreen.h"

#include <algorithm>
#include <array>

#include "app/sound/SoundManager.h"
#include "app/widgets/NumberText.h"
#include "app/widgets/UiKit.h"
#include "minigames/result/MiniGameBestScore.h"
#include "minigames/result/MiniGameClearUI.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tower/core/records/C_OnGoingOnceGame.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;

constexpr std::array<Color, 8> kBodies = {Color::FromBytes(236, 84, 96),  Color::FromBytes(72, 140, 245),
                                          Color::FromBytes(250, 200, 50), Color::FromBytes(90, 190, 100),
                                          Color::FromBytes(160, 95, 220), Color::FromBytes(110, 110, 120),
                                          Color::FromBytes(230, 230, 235), Color::FromBytes(60, 60, 70)};
constexpr float kBurstSeconds = 0.4f;
constexpr float kCountUpRate = 2;  // a count-up takes 1 / rate seconds

const char* BannerText(MainGameShowType type) {
  switch (type) {
    case MainGameShowType::Good: return "Good!";
    case MainGameShowType::Cool: return "Cool!!";
    case MainGameShowType::Awesome: return "Awesome!!!";
    case MainGameShowType::Perfect: return "Perfect";
    case MainGameShowType::Clear: return "Clear";
    default: return "";
  }
}

}  // namespace

Color OnceGameScreen::BlockColor(BlockType type) {
  return kBodies[static_cast<size_t>(std::clamp(static_cast<int>(type), 0, 7))];
}

std::string OnceGameScreen::ScoreText(int score) { return NumberText::Format(score); }

platform::Vector2 OnceGameScreen::CellPos(float x, float y) const {
  const float half = (O_Board_OnceGame::generalBlockCountInAspect - 1) * 0.5f;
  return {(x - half) * kCell, (y - half) * kCell};
}

platform::Vector3 OnceGameScreen::GetBlockTrans(int tutorialIndex) const {
  const BlockCell cell = O_Board_OnceGame::TutorialTouchCell(tutorialIndex);
  const platform::Vector2 at = CellPos(static_cast<float>(cell.first), static_cast<float>(cell.second));
  if (!boardRoot) return {at.x, at.y, 0};
  return boardRoot->transform().TransformPoint({at.x, at.y, 0});
}

void OnceGameScreen::Awake() {
  if (seed == 0) seed = static_cast<uint64_t>(platform::Random::Range(1, 1 << 30));
  game_ = std::make_unique<OnceGame>(seed);
  O_Board_OnceGame& board = game_->board;
  board.onSound = [](SoundName name, float pitch) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT, pitch);
  };
  board.onPopParticle = [this](BlockType type, int index, BlockCell cell) { SendBurst(type, index, cell); };
  board.onChangeColorPanel = [this](bool open, BlockCell cell, BlockType focus) { OpenColorPanel(open, cell, focus); };
  board.onItemSpent = [this](ItemType item) {
    EventManager* bus = EventManager::Instance();
    if (!bus) return game_->flow.ReduceItemCount(item);
    bus->PostNotification(EVENT_TYPE::USE_ITEM, this, ItemType::None);
    bus->PostNotification(EVENT_TYPE::REDUCE_ITEM_COUNT, this, item);
  };
  game_->flow.keepOnGoingGame = keepOnGoing;
}

void OnceGameScreen::Start() {
  BuildBlocks();
  if (platform::ui::Label* top = topScoreText.get()) top->set_text(ScoreText(MiniGameBestScore::GetBestScore("Plumrise")));
  std::optional<OnGoingOnceGame> kept;
  if (keepOnGoing) kept = C_OnGoingOnceGame().LoadOnGoingGame();
  game_->Start(aspect, kept);
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(this));
    bus->AddListener(EVENT_TYPE::USE_CHANGE_COLOR, OnEvent::Of(this));
    listening_ = true;
  }
  PostItemCounts();
  nowShowTotalScore_ = countFrom_ = countTo_ = game_->flow.NowTotalScore();
  countAge_ = 1;
  if (colorPanel) colorPanel->SetActive(false);
  DrawHud();
}

void OnceGameScreen::BuildBlocks() {
  const auto& pool = game_->board.Pool();
  drawn_.resize(pool.size());
  const K::Box box{{kCell - 6, kCell - 6}, {}};
  for (size_t i = 0; i < pool.size(); ++i) {
    Drawn& d = drawn_[i];
    d.image = K::Picture("block" + std::to_string(i), boardRoot, box, Color::White());
    d.rect = d.image->gameObject()->GetComponent<platform::ui::RectTransform>();
    d.ring = K::Picture("focusLine", d.image->gameObject(), K::Box::Fill({-8, -8}), Color(1, 1, 1, 0.35f))->gameObject();
    d.image->gameObject()->SetActive(false);
  }
  bursts_.resize(kBursts);
  for (int i = 0; i < kBursts; ++i) {
    Burst& b = bursts_[static_cast<size_t>(i)];
    b.image = K::Picture("popParticle" + std::to_string(i), boardRoot, box, Color::White());
    b.rect = b.image->gameObject()->GetComponent<platform::ui::RectTransform>();
    b.image->gameObject()->SetActive(false);
    b.age = kBurstSeconds;
  }
}

void OnceGameScreen::TapCell(BlockCell cell) {
  // With the shuffle or the refill chosen, a tap anywhere on the board is one on its background.
  O_Board_OnceGame& board = game_->board;
  const ItemType item = board.NowItemState();
  if (item == ItemType::BlockShuffle || item == ItemType::Refill || !board.At(cell))
    board.TapBackground();
  else
    board.TapCell(cell);
}

void OnceGameScreen::ClickChangeColor(int color) {
  EventManager* bus = EventManager::Instance();
  if (bus && game_->board.isPossibleTouch)
    bus->PostNotification(EVENT_TYPE::USE_CHANGE_COLOR, this, static_cast<BlockType>(color));
}

void OnceGameScreen::PostItemCounts() {
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(EVENT_TYPE::INIT_ITEM_COUNT, this, &game_->flow.itemCount);
}

void OnceGameScreen::OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param) {
  O_Board_OnceGame& board = game_->board;
  if (type == EVENT_TYPE::USE_ITEM) {
    // The board's own "none" after an applied item has already been done.
    if (const ItemType* item = std::get_if<ItemType>(&param); item && sender != this) board.UseItem(*item);
  } else if (type == EVENT_TYPE::USE_CHANGE_COLOR) {
    if (const BlockType* color = std::get_if<BlockType>(&param); color && board.NowItemState() == ItemType::ChangeColor)
      board.UseChangeColor(*color);
  }
}

void OnceGameScreen::OnDestroy() {
  if (!listening_) return;
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(this));
    bus->RemoveListener(EVENT_TYPE::USE_CHANGE_COLOR, OnEvent::Of(this));
  }
}

void OnceGameScreen::OpenColorPanel(bool open, BlockCell cell, BlockType focus) {
  if (!colorPanel) return;
  colorPanel->SetActive(open);
  if (!open) return;
  const platform::Vector2 at = CellPos(static_cast<float>(cell.first), static_cast<float>(cell.second));
  // Beside the block, on the side with room: the right of a block in the left half.
  const float side = cell.first < O_Board_OnceGame::generalBlockCountInAspect / 2 + 1 ? 1.0f : -1.0f;
  colorPanel->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition({at.x + side * 200, std::clamp(at.y, -190.0f, 190.0f)});
  const auto& exist = game_->board.existBlockTypes;
  for (size_t c = 0; c < colorButtons.size(); ++c) {
    const auto type = static_cast<BlockType>(c);
    const bool offered = type != focus && std::find(exist.begin(), exist.end(), type) != exist.end();
    colorButtons[c]->SetActive(offered);
  }
}

void OnceGameScreen::SendBurst(BlockType type, int popIndex, BlockCell cell) {
  for (Burst& b : bursts_) {
    if (b.age < kBurstSeconds) continue;
    b.age = 0;
    Color tint = BlockColor(type);
    tint.a = 0.8f;
    b.image->set_color(tint);
    b.rect->set_anchoredPosition(CellPos(static_cast<float>(cell.first), static_cast<float>(cell.second)));
    const float size = 1 + 0.1f * static_cast<float>(std::min(popIndex, 10));
    b.image->transform().set_localScale({size, size, 1});
    b.image->gameObject()->SetActive(true);
    return;
  }
}

void OnceGameScreen::Update() {
  const float dt = platform::Time::deltaTime();
  game_->Tick(dt);
  CountScore(dt);
  if (game_->flow.Ended() && !resultShown_) {
    resultShown_ = true;
    if (MiniGameClearUI* screen = result.get()) {
      screen->gameObject()->SetActive(true);
      screen->SetScore(game_->flow.NowTotalScore());
    }
  }
}

void OnceGameScreen::CountScore(float dt) {
  const int total = game_->flow.NowTotalScore();
  if (total != countTo_) countFrom_ = nowShowTotalScore_, countTo_ = total, countAge_ = 0;
  if (nowShowTotalScore_ == countTo_) return;
  countAge_ += dt;
  const float t = std::min(1.0f, countAge_ * kCountUpRate);
  nowShowTotalScore_ = static_cast<int>(static_cast<float>(countFrom_) + static_cast<float>(countTo_ - countFrom_) * t);
}

void OnceGameScreen::LateUpdate() {
  DrawBlocks();
  DrawBursts(platform::Time::deltaTime());
  DrawHud();
}

void OnceGameScreen::DrawBlocks() {
  const auto& pool = game_->board.Pool();
  const S_CameraController& camera = game_->camera;
  const float zoom = game_->board.BoardScale() / camera.SizeRate();
  if (boardRoot) {
    boardRoot->transform().set_localScale({zoom, zoom, 1});
    boardRoot->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition(
        {camera.OffsetX() * kCell * 11, -80 + camera.OffsetY() * kCell * 11});
  }
  for (size_t i = 0; i < pool.size() && i < drawn_.size(); ++i) {
    const O_Block& block = pool[i];
    Drawn& d = drawn_[i];
    platform::GameObject* go = d.image->gameObject();
    const float scale = block.InUse() ? block.DrawScale() : 0;
    if (scale <= 0) {
      if (go->activeSelf()) go->SetActive(false);
      continue;
    }
    if (!go->activeSelf()) go->SetActive(true);
    d.image->set_color(block.Popping() ? Color::Lerp(BlockColor(block.Type()), Color::White(), 0.5f) : BlockColor(block.Type()));
    d.rect->set_anchoredPosition(CellPos(block.DrawX(), block.DrawY()));
    go->transform().set_localScale({scale, scale, 1});
    if (d.ring->activeSelf() != block.Focused()) d.ring->SetActive(block.Focused());
  }
}

void OnceGameScreen::DrawBursts(float dt) {
  for (Burst& b : bursts_) {
    if (b.age >= kBurstSeconds) continue;
    b.age += dt;
    if (b.age >= kBurstSeconds) {
      b.image->gameObject()->SetActive(false);
      continue;
    }
    Color c = b.image->color();
    c.a = 0.8f * (1 - b.age / kBurstSeconds);
    b.image->set_color(c);
  }
}

void OnceGameScreen::DrawHud() {
  // Texts are written only when what they show changes.
  if (platform::ui::Label* score = scoreText.get(); score && drawnScore_ != nowShowTotalScore_)
    score->set_text(ScoreText(drawnScore_ = nowShowTotalScore_));
  const auto& panel = game_->flow.Panel();
  if (groupPanel && groupPanel->activeSelf() != panel.shown) groupPanel->SetActive(panel.shown);
  if (panel.shown && (panel.blockCount != drawnPanel_.blockCount || panel.gainScore != drawnPanel_.gainScore ||
                      panel.blockType != drawnPanel_.blockType || !drawnPanel_.shown)) {
    if (platform::ui::Label* text = groupText.get())
      text->set_text("x " + std::to_string(panel.blockCount) + " = " + std::to_string(panel.gainScore));
    if (groupIcon) groupIcon->set_color(BlockColor(panel.blockType));
  }
  drawnPanel_ = panel;
  if (platform::ui::Label* banner = bannerText.get(); banner && drawnBanner_ != game_->show.Showing()) {
    drawnBanner_ = game_->show.Showing();
    banner->gameObject()->SetActive(drawnBanner_ != MainGameShowType::None);
    banner->set_text(BannerText(drawnBanner_));
  }
  if (colorPanel && colorPanel->activeSelf() && game_->board.NowItemState() != ItemType::ChangeColor)
    colorPanel->SetActive(false);
}

}  // namespace brisora
