/*
 * Assembles the end-of-game screen in code and wires its parts to one another. Build makes the
 * widgets and hands their pointers to the components that drive them: MiniGameClearUI on the root,
 * MiniGameBestScore and MiniLeftAdsButton on the window, MiniGameRewardAds on its own offer object
 * and MiniGameRestartButton on the replay button. Taps go through listeners that hold weak
 * handles, so a tap never calls into a component that is gone. Everything is connected before the
 * root is switched off, and the caller gets the MiniGameClearUI to show later.
 */
#include "minigames/scene/MiniGameClearUIBuilder.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/NumberText.h"
#include "minigames/list/MiniGameRestartButton.h"
#include "minigames/result/ArrangeBoxLogControl.h"
#include "minigames/result/MiniGameBestScore.h"
#include "minigames/result/MiniGameClearUI.h"
#include "minigames/result/MiniGameRewardAds.h"
#include "minigames/tickets/MiniLeftAdsButton.h"
#include "shop/wealth/WealthDisplayBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;
using platform::GameObject;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// NumberText is added to the label's own object and points back at it, so the figure and its text
// live and go together. A caller that needs the bare label takes it through Text(), as the reward
// offer does.
NumberText* Number(const char* name, GameObject* parent, const K::Box& box, const K::TextLook& look) {
  platform::ui::Label* label = K::Text(name, parent, box, look, "0");
  auto* number = label->gameObject()->AddComponent<NumberText>();
  number->text = label;
  return number;
}

// The atlas picture, or a flat square without the atlas.
GameObject* Icon(const char* name, GameObject* parent, const K::Box& box, const char* sprite, platform::Color flat) {
  // The flat square is made only when K::Icon returns null. Either way the caller gets a plain
  // object and need not know which it was.
  if (platform::ui::Image* icon = K::Icon(name, parent, box, sprite)) return icon->gameObject();
  return K::Picture(name, parent, box, flat)->gameObject();
}

void Caption(GameObject* parent, const char* name, const K::Box& box, std::string_view key, float size = 44) {
  K::Text(name, parent, box, {.size = size, .color = P::kInkSoft}, Tr(key));
}

}  // namespace

MiniGameClearUI* MiniGameClearUIBuilder::Build(const SceneKit::MoveScene& moveScene, MiniGameType type,
                                               const char* miniGameName, ArrangeBoxLogControl* log) {
  GameObject* canvas = K::Canvas("MiniGameClearCanvas", nullptr, 40);
  GameObject* root = K::Rect("MiniGameClearUI", canvas, K::Box::Fill());
  K::Panel("resultDim", root, P::kDimStrong);
  GameObject* window = K::Image("resultWindow", root, {{900, 1300}, {0, 40}}, P::kWindow)->gameObject();
  auto* ui = root->AddComponent<MiniGameClearUI>();
  ui->miniGameName = miniGameName;
  ui->moveScene = moveScene;
  ui->arrangeBoxLogControl = log;

  auto* title = K::Image("scoreTitleImage", window, {{600, 130}, {0, 540}}, P::kPanelPaper);
  K::Text("scoreTitleText", title->gameObject(), K::Box::Fill(), {.size = 64, .color = P::kInkTitle}, Tr("word_game_over"));
  ui->scoreTitleImage = title->gameObject()->GetComponent<platform::ui::RectTransform>();
  Caption(window, "scoreCaption", {{600, 70}, {0, 400}}, "word_score");
  ui->scoreText = Number("scoreText", window, {{800, 150}, {0, 300}}, {.size = 110, .color = P::kInkTitle});

  auto* best = window->AddComponent<MiniGameBestScore>();
  best->bestScoreText = Number("bestScoreText", window, {{400, 70}, {120, 190}}, {.size = 48, .color = P::kInkBody});
  // The caption is a child of the marker, so switching the marker on or off takes its text along.
  best->bestScoreImage = K::Image("bestScoreImage", window, {{90, 50}, {-60, 190}}, P::kButtonGo);
  K::Text("bestScoreCaption", best->bestScoreImage.get()->gameObject(), K::Box::Fill(), {.size = 24, .color = P::kCaptionDark},
          Tr("word_best_score"));
  ui->miniGameBestScore = best;

  ui->coinImage = Icon("coinImage", window, {{90, 90}, {-250, 40}}, "icon_coin", P::kButtonGo);
  ui->coinText = Number("coinText", window, {{500, 90}, {60, 40}}, {.size = 60, .color = P::kInkTitle});
  ui->crystalImage = Icon("crystalImage", window, {{90, 90}, {-250, -80}}, "icon_crystal", P::kButtonLink);
  ui->crystalText = Number("crystalText", window, {{500, 90}, {60, -80}}, {.size = 60, .color = P::kInkTitle});

  GameObject* offer = K::Rect("miniGameRewardAds", window, {{600, 130}, {0, -230}});
  auto* ads = offer->AddComponent<MiniGameRewardAds>();
  platform::ui::Button* adsButton = K::Button("rewardAdsButton", offer, K::Box::Fill(), P::kButtonConfirm);
  ads->adsButton = adsButton;
  ads->rewardMultipleText = K::Text("rewardMultipleText", adsButton->gameObject(), K::Box::Fill(),
                                    {.size = 60, .color = P::kCaptionLight}, "x2");
  // The offer gets the very label that coinText writes to, so both work on the one coin figure;
  // coinText must be built first.
  ads->coinText = ui->coinText.get()->Text();
  // Only the button is hidden. The offer object that carries the component stays on, so the
  // component becomes active with the screen even while its button is not shown.
  adsButton->gameObject()->SetActive(false);
  platform::Weak<MiniGameRewardAds> weakAds(ads);
  adsButton->onClick.Add(weakAds, [weakAds] {
    if (MiniGameRewardAds* a = weakAds.get()) a->OnClick();
  });
  ui->miniGameRewardAds = ads;

  platform::Weak<MiniGameClearUI> weakUi(ui);
  platform::ui::Button* toList = K::Button("toListButton", window, {{380, 140}, {-210, -450}}, P::kButton,
                                           {.text = Tr("word_to_list"), .look = {.size = 48}});
  toList->onClick.Add(weakUi, [weakUi] {
    if (MiniGameClearUI* u = weakUi.get()) u->ToLobby();
  });

  // The caption is inset to leave the lower part of the button to the count: at y -40 and 50 high,
  // the count covers -65 to -15, inside the button's lower edge at -70.
  platform::ui::Button* replay = K::Button("replayButton", window, {{380, 140}, {210, -450}}, P::kButtonConfirm,
                                           {.text = Tr("word_replay"), .look = {.size = 44}, .inset = {0, 30}});
  auto* restart = replay->gameObject()->AddComponent<MiniGameRestartButton>();
  restart->countText = K::Text("replayCountText", replay->gameObject(), {{300, 50}, {0, -40}}, {.size = 34}, "(5/5)");
  restart->miniGameScene = std::string(MiniGameNames::SceneName(type));
  restart->miniGameType = type;
  restart->moveScene = moveScene;
  platform::Weak<MiniGameRestartButton> weakRestart(restart);
  replay->onClick.Add(weakRestart, [weakRestart] {
    if (MiniGameRestartButton* r = weakRestart.get()) r->OnClick();
  });
  // Held by the window, not by the advertisement button, so hiding that button does not switch off
  // the component that refers to it.
  auto* replayOffer = window->AddComponent<MiniLeftAdsButton>();
  replayOffer->miniGameType = type;
  platform::ui::Button* replayAds = K::Button("replayAdsButton", window, {{200, 90}, {300, -560}}, P::kButtonGo,
                                              {.text = Tr("word_free_ticket"), .look = {.size = 32}});
  replayOffer->adsButton = replayAds;
  platform::Weak<MiniLeftAdsButton> weakOffer(replayOffer);
  replayAds->onClick.Add(weakOffer, [weakOffer] {
    if (MiniLeftAdsButton* o = weakOffer.get()) o->OnShowAds();
  });
  restart->miniLeftAdsButton = replayOffer;
  // The advertisement button is not in this list; it is reached through replayOffer.
  ui->buttons = {toList->gameObject(), replay->gameObject()};
  // The counters the reward flies to, shown with the screen.
  WealthDisplayBuilder::AddCounters(root, true);

  // The root alone is switched off; its canvas stays on, so activating the root is enough to show
  // the screen.
  root->SetActive(false);
  return ui;
}

}  // namespace brisora
