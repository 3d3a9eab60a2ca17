/*
 * Builds the start dialog with two pages in one masked window, the start page in the middle and
 * the skill page beside it, and slides between them. Each opening recomputes the bonus texts, puts
 * the pages back and plays the reveal. A press on start spends one heart; the callback of that
 * update runs StartShow, a timed coroutine that ends by calling startGame. isStarting covers the
 * time from the press and isStarted the time from the callback; together they block a second
 * press, and isStarted also blocks closing.
 */
#include "tower/core/dialogs/UI_PopUp_MainGameStart.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/MainStartBonus.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/widgets/AssetBarInput.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_ControlScaleOnClick.h"
#include "tower/core/widgets/UI_LoopRotate.h"
#include "tower/core/widgets/UI_PopUpReveal.h"

namespace brisora {

namespace {

namespace anim = platform::anim;
using K = UiKit;
using Kit = TowerPopUpKit;
using platform::GameObject;
using platform::Weak;
using Axis = UI_PopUpReveal::Axis;

constexpr float kPage = 900;  // the window's width: the skill page waits beside it
constexpr platform::Color kLine{0.8f, 0.74f, 0.86f}, kPanel{0.95f, 0.92f, 0.98f}, kText{0.3f, 0.25f, 0.4f};
// Indexed by the same colour number as the scores in MainStartBonus, so the order of both must
// agree.
constexpr platform::Color kBlock[MainStartBonus::kColours] = {
    {0.92f, 0.3f, 0.3f}, {0.3f, 0.5f, 0.95f}, {0.98f, 0.82f, 0.25f}, {0.35f, 0.8f, 0.4f}, {0.65f, 0.4f, 0.9f}, {0.5f, 0.5f, 0.5f}};
// In the order of the item counts in MainStartBonus; BuildSkillPage reads five entries, so the
// array must not get shorter than its loop.
constexpr const char* kItemKeys[] = {"tower_item_destroy1", "tower_item_change_color", "tower_item_shuffle",
                                     "tower_item_destroy_color", "tower_item_refill"};

std::string T(const char* key) { return LanguageManager::TranslateLanguage(key); }

// Puts a comma before each group of three digits, working from the right so that an insertion does
// not shift the places still to come. 1234567 has seven digits: commas go in at 4 and then at 1,
// giving 1,234,567. With three digits or fewer i starts at 0 or below and nothing is inserted. The
// sign is set aside first so that it is not counted as a digit.
std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

// Gives null both for an object that is gone and for one without a RectTransform, so callers test
// a single result.
platform::ui::RectTransform* RectOf(const Weak<GameObject>& go) {
  return go ? go->GetComponent<platform::ui::RectTransform>() : nullptr;
}

GameObject* Line(const char* name, GameObject* parent, float y) {
  return K::Picture(name, parent, {{700, 5}, {0, y}}, kLine)->gameObject();
}

GameObject* Caption(const char* name, GameObject* parent, float y, const char* key, float size = 36) {
  return K::Text(name, parent, {{760, 56}, {0, y}}, {.size = size, .color = kText}, T(key))->gameObject();
}

// A reward picture with its two glow layers (the nearer one turns).
struct Reward {
  GameObject *image, *glow, *glow2;
};
// The layers are made from the largest to the smallest, 190, 150 and 100 wide, so the picture
// comes after its glows among the children of the page. The glows carry the same x and y as the
// picture and must be moved together with it.
Reward RewardPicture(const char* name, GameObject* parent, float x, platform::Color color) {
  const std::string n = name;
  Reward r;
  r.glow2 = K::Picture(n + "BackEffect2", parent, {{190, 190}, {x, 250}}, {1, 0.95f, 0.7f, 0.6f})->gameObject();
  r.glow = K::Picture(n + "BackEffect", parent, {{150, 150}, {x, 250}}, {1, 1, 1, 0.8f})->gameObject();
  r.glow->AddComponent<UI_LoopRotate>()->rotateAmount = 10;
  r.image = K::Picture(n + "Image", parent, {{100, 100}, {x, 250}}, color)->gameObject();
  return r;
}

// Takes a snapshot of the graphics that exist now; one added to the page later would not take part
// in its fades. Weak references let a graphic be destroyed without leaving a dangling entry.
void CollectGraphics(GameObject* content, std::vector<Weak<platform::ui::Graphic>>& out) {
  for (platform::ui::Graphic* g : content->GetComponentsInChildren<platform::ui::Graphic>(true)) out.emplace_back(g);
}

// Stops the fade already running on a graphic before giving it a new target, so that two fades do
// not pull at one alpha. With zero seconds the alpha is set at once, which is what OnDisable
// relies on, as no tween is left running on a disabled dialog.
void FadeAll(const std::vector<Weak<platform::ui::Graphic>>& graphics, float alpha, float seconds) {
  for (const auto& g : graphics)
    if (platform::ui::Graphic* graphic = g.get()) {
      anim::KillTweens(graphic);
      if (seconds <= 0) {
        platform::Color c = graphic->color();
        c.a = alpha;
        graphic->set_color(c);
      } else {
        anim::TweenFade(*graphic, alpha, seconds);
      }
    }
}

// The skill page: the score bonus per colour on the left, the extra starting items on the right.
void BuildSkillPage(UI_PopUp_MainGameStart* self, GameObject* page) {
  Caption("skillTitleText", page, 400, "tower_skill_title", 42);
  for (int i = 0; i < MainStartBonus::kColours; ++i) {
    // Rows go down in steps of 95 from y = 290, so row 2 is at 100. The item rows use the same
    // formula, which keeps both columns level.
    const float y = 290 - static_cast<float>(i) * 95;
    K::Picture("blockIcon" + std::to_string(i), page, {{64, 64}, {-330, y}}, kBlock[i]);
    if (i == MainStartBonus::All) K::Text("allBlockText", page, {{160, 56}, {-200, y}}, {.size = 30, .color = kText}, T("tower_bonus_all"));
    // Labels are appended in row order, because ShowBonuses matches them to the scores by index
    // alone.
    self->blockBonusTexts.emplace_back(K::Text("blockBonusText" + std::to_string(i), page, {{160, 60}, {-120, y}}, {.size = 40, .color = kText}, ""));
  }
  for (int i = 0; i < 5; ++i) {
    const float y = 290 - static_cast<float>(i) * 95;
    K::Text("itemName" + std::to_string(i), page, {{260, 56}, {130, y}}, {.size = 30, .color = kText}, T(kItemKeys[i]));
    self->itemCountTexts.emplace_back(K::Text("itemCountText" + std::to_string(i), page, {{100, 60}, {330, y}}, {.size = 40, .color = kText}, ""));
  }
  platform::ui::Button* back = Kit::ActionButton("btnSkillBack", page, {{300, 110}, {0, -430}}, "tower_back");
  back->onClick.Add([w = Weak(self)] {
    if (auto* p = w.get()) p->ControlActiveSkillPanel(false);
  });
  self->backButton = back->gameObject();
}

}  // namespace

UI_PopUp_MainGameStart* UI_PopUp_MainGameStart::Build(GameObject* canvas) {
  GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_MainGameStart>(canvas, kId, {kPage, 1240}, "tower_start_title", &window);
  window->AddComponent<platform::ui::RectMask2D>();  // the skill page waits outside
  // These three rects draw nothing; they mark where a page rests: x = -900 on the left, 900 on the
  // right and 0 in the middle. The page slides read their positions, so moving a marker moves the
  // page with it.
  self->contentLeftPos = K::Rect("contentLeftPos", window, {{10, 10}, {-kPage, -40}});
  self->contentRightPos = K::Rect("contentRightPos", window, {{10, 10}, {kPage, -40}});
  self->contentCenterPos = K::Rect("contentCenterPos", window, {{10, 10}, {0, -40}});
  GameObject* page = K::Rect("startContent", window, {{kPage, 1000}, {0, -40}});
  self->startContent = page;
  auto* reveal = self->gameObject()->AddComponent<UI_PopUpReveal>();
  // The header and the close button come from the frame that Make built and are found by name, so
  // a rename in the kit must be followed here. What is handed to reveal in this method starts
  // moving with the Play call in OpenPopUp.
  reveal->Add(window->FindChild("header"), 0.1f, Axis::Width);
  reveal->Add(window->FindChild("btnClose"), 0.1f);
  GameObject* topLine = K::Picture("rewardPanelTopLine", page, {{760, 6}, {0, 380}}, kLine)->gameObject();
  GameObject* topImage = K::Image("rewardPanelTopImage", page, {{320, 64}, {0, 380}}, Kit::kHeader)->gameObject();
  K::Text("rewardText", topImage, K::Box::Fill(), {.size = 32, .color = platform::Color::White()}, T("tower_start_reward"));
  GameObject* backImage = K::Picture("rewardPanelBackImage", page, {{760, 200}, {0, 250}}, kPanel)->gameObject();
  const Reward coin = RewardPicture("rewardPanelCoin", page, -180, S_AssetGainShowController::IconColor(AssetType::Coin));
  const Reward key = RewardPicture("rewardPanelKey", page, 180, S_AssetGainShowController::IconColor(AssetType::Key));
  reveal->Add(topLine, 0.1f, Axis::Width, 1, anim::Ease::OutQuad);
  reveal->Add(topImage, 0.1f, Axis::Height);
  reveal->Add(backImage, 0.05f, Axis::Height);
  reveal->Add(coin.image, 0);
  reveal->Add(key.image, 0.05f);
  for (GameObject* glow : {key.glow, coin.glow, key.glow2}) reveal->Add(glow, 0);
  reveal->Add(coin.glow2, 0.05f);
  GameObject* bestHeader = Caption("highScoreHeaderText", page, 105, "tower_best");
  GameObject* bestLine = Line("highStageLine", page, 72);
  self->highScoreValueText = K::Text("highScoreValueText", page, {{600, 70}, {0, 25}}, {.size = 52, .color = kText}, "");
  GameObject* bonusHeader = Caption("highScoreBonusHeaderText", page, -65, "tower_high_score_bonus");
  GameObject* bonusDescription = Caption("highScoreBonusDescriptionText", page, -112, "tower_high_score_bonus_desc", 28);
  GameObject* bonusLine = Line("highScoreLine", page, -145);
  self->highScoreBonusValueText = K::Text("highScoreBonusValueText", page, {{600, 70}, {0, -192}}, {.size = 52, .color = kText}, "");
  GameObject* startText = Caption("startContentText", page, -290, "tower_start_contents", 32);
  reveal->Add(bestHeader, 0, Axis::Height);
  reveal->Add(bestLine, 0.1f, Axis::Width, 1, anim::Ease::OutExpo);
  reveal->Add(self->highScoreValueText->gameObject(), 0.05f, Axis::Height);
  reveal->Add(bonusHeader, 0.05f, Axis::Height);
  reveal->Add(bonusDescription, 0, Axis::Height);
  reveal->Add(bonusLine, 0.1f, Axis::Width, 1, anim::Ease::OutExpo);
  reveal->Add(self->highScoreBonusValueText->gameObject(), 0.1f, Axis::Height);
  reveal->Add(startText, 0.05f, Axis::Height);
  // A child of the start page, so it slides and fades with that page; the back button belongs to
  // the skill page in the same way.
  platform::ui::Button* skill = Kit::ActionButton("btnSkill", page, {{180, 76}, {340, -290}}, "tower_skill", Kit::kHeader);
  skill->onClick.Add([w = Weak(self)] {
    if (auto* p = w.get()) p->ControlActiveSkillPanel(true);
  });
  self->skillButton = skill->gameObject();
  reveal->Add(skill->gameObject(), 0.2f, Axis::Height);
  // Made before the start button so that the larger frame comes earlier among the children and the
  // button is not covered by it.
  GameObject* frame = K::Picture("startButtonFrame", page, {{500, 180}, {0, -430}}, Kit::kHeader)->gameObject();
  platform::ui::Button* start = Kit::ActionButton("btnGameStart", page, {{460, 150}, {0, -430}}, "tower_start");
  self->startButtonTrans = start->gameObject();
  self->startFeedback = start->gameObject()->AddComponent<UI_ControlScaleOnClick>();
  self->startFeedback->firstScaleIsOne = true;
  start->onClick.Add([w = Weak(self)] {
    if (auto* p = w.get()) p->ClickStart();
  });
  reveal->Add(start->gameObject(), 0);
  reveal->Add(frame, 0);

  // The window is 900 wide and reaches from -450 to 450. A page of the same width centred at 900
  // covers 450 to 1350, so it begins just where the mask ends.
  GameObject* skillPage = K::Rect("skillContent", window, {{kPage, 1000}, {kPage, -40}});
  self->skillContent = skillPage;
  BuildSkillPage(self, skillPage);
  // Both pages must be complete by this point, since the lists are filled only here.
  CollectGraphics(page, self->startContentGraphics);
  CollectGraphics(skillPage, self->skillContentGraphics);

  self->heartObjectFirstPos = K::Rect("heartObjectFirstPos", window, {{10, 10}, {-330, 560}});
  // The heart's target is the centre of the start button: the button is at -430 inside a page that
  // is itself at -40, which makes -470 in the window. If the button or the page moves, this marker
  // has to follow.
  self->heartObjectMovePos = K::Rect("heartObjectMovePos", window, {{10, 10}, {0, -470}});
  GameObject* heart = K::Picture("heartObject", window, {{120, 120}, {-330, 560}}, S_AssetGainShowController::IconColor(AssetType::Heart))->gameObject();
  heart->SetActive(false);
  self->heartObject = heart;
  // Parented to the dialog and not to the window, so that it fills the whole dialog and the
  // window's mask does not cut it.
  platform::ui::Image* closing = K::Picture("changeSceneImage", self->gameObject(), K::Box::Fill(), {0, 0, 0, 1});
  closing->gameObject()->SetActive(false);
  self->changeSceneImage = closing->gameObject();
  return self;
}

// Clears what an earlier opening left behind: the visible button, the two start flags, the heart
// and the page positions. Both flags must be false again, or ClickStart would return at once and
// ClosePopUp could refuse to close.
void UI_PopUp_MainGameStart::OpenPopUp(const SendData& sendData) {
  if (GameObject* s = skillButton.get()) s->SetActive(true);
  if (GameObject* b = backButton.get()) b->SetActive(false);
  ShowBonuses();
  isStarting = isStarted = false;
  UI_PopUp::OpenPopUp(sendData);
  ResetShow();
  if (auto* reveal = GetComponent<UI_PopUpReveal>()) reveal->Play();
}

// Puts the start page in the middle and the skill page on the right without a tween, so that
// closing on the skill page still leads to the start page next time. The alphas are not touched
// here; OnDisable has already restored them.
void UI_PopUp_MainGameStart::ResetShow() {
  if (UI_ControlScaleOnClick* feedback = startFeedback.get()) feedback->isActivePunchScale = true;
  if (GameObject* heart = heartObject.get()) heart->SetActive(false);
  if (GameObject* closing = changeSceneImage.get()) closing->SetActive(false);
  if (auto* page = RectOf(startContent); page && contentCenterPos) page->set_anchoredPosition(RectOf(contentCenterPos)->anchoredPosition());
  if (auto* page = RectOf(skillContent); page && contentRightPos) page->set_anchoredPosition(RectOf(contentRightPos)->anchoredPosition());
}

// Works from the current inventory at each opening, so items gained since the last one are
// counted. The loops stop at the shorter of labels and values, and without a data manager the old
// texts stay.
void UI_PopUp_MainGameStart::ShowBonuses() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  const C_DBUser& user = data->dbUser;
  const MainStartBonus bonus = MainStartBonus::Of(user.inventory.haveItemCount, data->itemStaticInfo(), user.addItemCount.addictionalCount);
  for (size_t i = 0; i < blockBonusTexts.size() && i < bonus.score.size(); ++i)
    if (platform::ui::Label* l = blockBonusTexts[i].get()) l->set_text("+" + std::to_string(bonus.score[i]));
  for (size_t i = 0; i < itemCountTexts.size() && i < bonus.items.size(); ++i)
    if (platform::ui::Label* l = itemCountTexts[i].get()) l->set_text(std::to_string(bonus.items[i]));
  if (platform::ui::Label* l = highScoreValueText.get()) l->set_text(Grouped(user.topScore));
  // A tenth of the best score with the fraction cut off, not rounded: 12345 gives 1234.5 and is
  // shown as 1,234.
  const int tenth = static_cast<int>(static_cast<float>(user.topScore) * 0.1f);
  if (platform::ui::Label* l = highScoreBonusValueText.get()) l->set_text(Grouped(tenth));
}

void UI_PopUp_MainGameStart::ClosePopUp() {
  if (isStarted) return;
  // Undoes the lock that ClickStart puts on the asset bar; without this the bar would stay dead
  // after the dialog has closed.
  AssetBarInput::SetTouchPossible(true);
  UI_PopUp::ClosePopUp();
}

// Leaves the alphas matching the resting positions, start page visible and skill page clear, even
// when a page change is cut short. Stopping the coroutines also ends a StartShow in progress, so
// startGame is not called from a disabled dialog.
void UI_PopUp_MainGameStart::OnDisable() {
  FadeAll(startContentGraphics, 1, 0);
  FadeAll(skillContentGraphics, 0, 0);
  StopAllCoroutines();
}

// Slides both pages at once. Opening the skills moves that page from 900 to 0 and the start page
// from 0 to -900; going back reverses both. The page coming in is first set to its own side, while
// the page going out leaves from wherever it is, which also covers a press in the middle of a
// slide.
void UI_PopUp_MainGameStart::ControlActiveSkillPanel(bool isActive) {
  if (GameObject* s = skillButton.get()) s->SetActive(!isActive);
  if (GameObject* b = backButton.get()) b->SetActive(isActive);
  auto* start = RectOf(startContent);
  auto* skill = RectOf(skillContent);
  auto* left = RectOf(contentLeftPos);
  auto* right = RectOf(contentRightPos);
  auto* center = RectOf(contentCenterPos);
  if (!start || !skill || !left || !right || !center) return;
  // The old slides must end before new ones start, or two tweens would write the same position.
  // The fades run on the graphics and are stopped separately in FadeAll.
  anim::KillTweens(start);
  anim::KillTweens(skill);
  if (isActive) {
    skill->set_anchoredPosition(right->anchoredPosition());
    anim::TweenAnchorPos(*skill, center->anchoredPosition(), kPageSeconds).SetEase(anim::Ease::OutBack);
    FadeAll(skillContentGraphics, 1, kPageFadeSeconds);
    anim::TweenAnchorPos(*start, left->anchoredPosition(), kPageSeconds).SetEase(anim::Ease::OutBack);
    FadeAll(startContentGraphics, 0, kPageFadeSeconds);
  } else {
    anim::TweenAnchorPos(*skill, right->anchoredPosition(), kPageSeconds).SetEase(anim::Ease::OutBack);
    FadeAll(skillContentGraphics, 0, kPageFadeSeconds);
    start->set_anchoredPosition(left->anchoredPosition());
    anim::TweenAnchorPos(*start, center->anchoredPosition(), kPageSeconds).SetEase(anim::Ease::OutBack);
    FadeAll(startContentGraphics, 1, kPageFadeSeconds);
  }
}

// The checks run from cheap to final: a start already under way, the connection, the data, then
// the hearts. Nothing is locked until they have all passed, so after a refusal the button can be
// pressed again. With exactly one heart the test passes and the amount goes to 0.
void UI_PopUp_MainGameStart::ClickStart() {
  if (isStarting || isStarted) return;  // the heart of the first press is on its way
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  if (loading && !loading->CheckInternet()) return;
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  Kit::Sfx(SFX::GameStartButtonClick);
  if (data->dbUser.assetData.Amount(AssetType::Heart) < 1) {
    Kit::Open(kBuyHeartId);
    return;
  }
  // Set before the update, because the callback tests it and could run before the call returns.
  isStarting = true;
  AssetBarInput::SetTouchPossible(false);
  data->dbUser.assetData.UpdateAssetAmount(AssetType::Heart, -1, true, [w = Weak(this)] {
    UI_PopUp_MainGameStart* p = w.get();
    // A reopening clears isStarting, so a late answer to an earlier press is dropped here and does
    // not start the show in the new opening.
    if (!p || !p->isStarting) return;
    p->isStarted = true;
    // The show scales the button itself, so the press effect is switched off to keep the two from
    // working on one scale. ResetShow turns it on again.
    if (UI_ControlScaleOnClick* feedback = p->startFeedback.get()) feedback->ControlActivePunchScale(false);
    p->StartCoroutine(p->StartShow());
  });
}

// The waits add up to about 2 seconds: 0.3, 0.5, 0.3, 0.4, 0.4 and 0.1. Tweens are started and not
// awaited, so their lengths are tuned against these waits, and changing one number means checking
// those around it.
platform::Routine UI_PopUp_MainGameStart::StartShow() {
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, this, AssetType::Heart);
  GameObject* heart = heartObject.get();
  auto* heartRect = heart ? heart->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (heartRect) {
    if (auto* from = RectOf(heartObjectFirstPos)) heartRect->set_anchoredPosition(from->anchoredPosition());
    heart->transform().set_localScale({1, 1, 1});
    heart->SetActive(true);
    anim::TweenPunchScale(heart->transform(), {0.6f, 0.6f, 0.6f}, 0.3f).SetEase(anim::Ease::OutBack);
  }
  // As long as the punch above, so the heart stops pulsing before it sets off.
  co_await platform::WaitForSeconds(0.3f);
  if (heartRect)
    if (auto* to = RectOf(heartObjectMovePos))
      anim::TweenAnchorPos(*heartRect, to->anchoredPosition(), 0.8f).SetEase(anim::Ease::InOutQuad);
  co_await platform::WaitForSeconds(0.5f);
  if (heart) anim::TweenScale(heart->transform(), {0.8f, 0.8f, 0.8f}, 0.2f);
  if (GameObject* closing = changeSceneImage.get()) {
    closing->SetActive(true);
    closing->transform().set_localScale({1, 1, 1});
    anim::TweenScale(closing->transform(), {0, 0, 0}, 0.5f);
  }
  co_await platform::WaitForSeconds(0.3f);
  GameObject* button = startButtonTrans.get();
  if (button) {
    // A scale tween left from the reveal or from the press would disturb the punch, so it is
    // stopped and the scale set to 1 first.
    anim::KillTweens(&button->transform());
    button->transform().set_localScale({1, 1, 1});
    anim::TweenPunchScale(button->transform(), {0.2f, 0.2f, 0.2f}, 0.4f).SetEase(anim::Ease::OutBack);
  }
  Kit::Sfx(SFX::BlockPop);
  AssetBarInput::FadeTopAsset(false, 0.1f);
  co_await platform::WaitForSeconds(0.4f);
  // Either one may be null and is then skipped. The shrinking takes 0.5 seconds, the same as the
  // last two waits together, so both are gone when the game starts.
  for (GameObject* go : {button, heart})
    if (go) anim::TweenScale(go->transform(), {0, 0, 0}, 0.5f).SetEase(anim::Ease::InBack);
  co_await platform::WaitForSeconds(0.4f);
  Kit::Sfx(SFX::StartButtonDisappear);
  co_await platform::WaitForSeconds(0.1f);
  // Comes last, after the whole show; with no function set the coroutine simply ends here.
  if (startGame) startGame();
}

}  // namespace brisora
