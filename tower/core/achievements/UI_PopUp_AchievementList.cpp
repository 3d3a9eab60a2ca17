/*
 * Builds and runs the achievement window: widgets are made once with empty texts, then filled from
 * the data manager by Redraw. Rows and segments keep just a key and a weak handle, so each drawing
 * looks the record up again and shows its current state. A click passes the connection check, asks
 * the user record to claim, and redraws both after an accepted claim and in the claim's callback.
 * A change of day rebuilds the rows but leaves the best-score segments alone.
 */
#include "tower/core/achievements/UI_PopUp_AchievementList.h"

#include <algorithm>
#include <cstdio>

#include "app/base/LanguageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/achievements/BestScoreTrack.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/managers/M_TimeManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "platform/ui/RectTransform.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_PopUpSlide.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::GameObject;

constexpr platform::Vector2 kWindow{960, 1560};
constexpr float kRowWidth = 880, kRowHeight = 170, kBarWidth = 480;
constexpr float kSegmentWidth = 280;
constexpr int kVipFreeRows = 3;
constexpr int kStoreFocusVip = 2;
constexpr float kClosedDrop = 1900;  // the closed window waits below the screen

// Finds a widget by name, or null. The drawing methods use most results unchecked, so a name
// changed in MakeRow or MakeSegment must change in DrawRow or DrawSegment too.
GameObject* Child(GameObject* go, const char* path) {
  auto* t = go->transform().Find(path);
  return t ? t->gameObject() : nullptr;
}
platform::ui::Label* Label(GameObject* go, const char* path) {
  GameObject* c = Child(go, path);
  return c ? c->GetComponent<platform::ui::Label>() : nullptr;
}
// Changes the width alone and keeps the height. The front gauges are placed by their left edge, so
// they grow to the right; a fill outside 0..1 is clamped so that the bar never leaves its back.
void SetBar(GameObject* bar, float fullWidth, float fill) {
  auto* rect = bar->GetComponent<platform::ui::RectTransform>();
  rect->set_sizeDelta({fullWidth * std::clamp(fill, 0.0f, 1.0f), rect->sizeDelta().y});
}
// Puts the progress into the text: "Clear &x/&y" with 3 of 10 becomes "Clear 3/10". The title
// stands in for an empty description, and a negative aim is shown as 0.
std::string Described(const C_AchievementData& a) {
  std::string text = a.description.empty() ? a.title : a.description;
  const auto put = [&text](const char* mark, int value) {
    // Each search starts from the front again, which still ends because the digits put in never
    // form a new mark. The 2 in the replacement is the length of both marks.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
      text.replace(at, 2, std::to_string(value));
  };
  put("&x", a.nowProcessValue);
  put("&y", std::max(a.NowAimProcessValue(), 0));
  return text;
}
platform::Vector2 CanvasPoint(GameObject* go) {
  auto* rect = go->GetComponent<platform::ui::RectTransform>();
  return rect ? rect->anchoredPosition() : platform::Vector2{};
}

}  // namespace

UI_PopUp_AchievementList* UI_PopUp_AchievementList::Build(GameObject* canvas) {
  GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_AchievementList>(canvas, kId, kWindow, "tower_achievement_title", &window);
  // Positions count from the window's centre, so its top edge is at 780. The row area, 1000 high
  // and centred at -240, then reaches from 260 down to -740, just above the lower edge at -780.
  const float top = kWindow.y / 2;
  K::Text("bestScoreHeader", window, {{kRowWidth, 60}, {0, top - 170}},
          {.size = 34, .style = platform::ui::FontStyle::Bold}, LanguageManager::TranslateLanguage("tower_achievement_best"));
  self->trackContent = K::Rect("bestScoreTrack", window, {{kRowWidth, 250}, {0, top - 340}});
  self->remainTimeText = K::Text("remainTimeText", window, {{kRowWidth, 60}, {0, top - 500}}, {.size = 30}, "");
  self->rowContent = K::Rect("achievementRows", window, {{kRowWidth, 1000}, {0, -top + 540}});
  auto* slide = self->gameObject()->AddComponent<UI_PopUpSlide>();
  slide->popUpMoveBeforePos = {0, -kClosedDrop};
  // The window starts where the slide begins, so it is out of sight before the first opening.
  window->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition(slide->popUpMoveBeforePos);
  return self;
}

void UI_PopUp_AchievementList::OpenPopUp(const SendData&) {
  UI_PopUpSlide::Open(*this);
  // The widgets are made at the first opening; later openings just redraw them with current
  // values.
  if (!built_) {
    InitAchievementList();
    InitBestScoreAchievementList();
    built_ = true;
  }
  Redraw();
}

void UI_PopUp_AchievementList::OnEnable() {
  if (M_DataManager* data = M_DataManager::Instance())
    dayChange_ = data->dbUser.onChangeDayUpdateData.Subscribe(this, [this] {
      // The day's list decides which daily rows exist, so the rows are made anew instead of
      // redrawn. The objects go first, while their handles are still known, and the list is
      // emptied before the rebuild because MakeRow places each row by the list's size.
      for (Row& row : rows)
        if (GameObject* go = row.go.get()) platform::Destroy(go);
      rows.clear();
      InitAchievementList();
      Redraw();
    });
}

void UI_PopUp_AchievementList::ClosePopUp() {
  StopAllCoroutines();
  UI_PopUpSlide::Close(*this);
}

// Dropping the subscription here pairs with OnEnable, which takes a new one each time.
void UI_PopUp_AchievementList::OnDisable() { dayChange_ = {}; }

void UI_PopUp_AchievementList::Update() {
  M_TimeManager* time = M_TimeManager::Instance();
  platform::ui::Label* remain = remainTimeText.get();
  if (!time || !remain) return;
  // Clamped at 0, so the countdown rests at 00:00:00 if the end of the day has passed before a new
  // end time is set.
  const int s = std::max(0, static_cast<int>(time->TodayEndTime().SecondsSince(time->NowTime())));
  char text[16];
  // For example, 3725 seconds give 01:02:05: 1 full hour, 62 minutes less that hour, and 5 seconds
  // left over.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  remain->set_text(text);
}

void UI_PopUp_AchievementList::InitAchievementList() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  // Dailies are added before the general achievements, so they get the first places and with them
  // the rows free of the VIP cover. Their order is that of the achievement list, not of the day's
  // list, which serves here only as a filter.
  const auto& daily = data->dbUser.dailyAchievementData.dailyAchievementList;
  for (const auto& [kind, record] : data->achievementList()) {
    const bool isDaily = record.type == AchievementType::Daily &&
                         std::find(daily.begin(), daily.end(), kind) != daily.end();
    if (!isDaily) continue;
    rows.push_back({kind, MakeRow(kind, rows.size())});
  }
  for (const auto& [kind, record] : data->achievementList())
    if (record.type == AchievementType::General) rows.push_back({kind, MakeRow(kind, rows.size())});
}

void UI_PopUp_AchievementList::InitBestScoreAchievementList() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  // The table is sorted by target, so the segments run from the lowest target on the left to the
  // highest on the right.
  for (const auto& [target, entry] : data->catalog.achievementBestScoreList)
    segments.push_back({target, MakeSegment(target, segments.size())});
}

GameObject* UI_PopUp_AchievementList::MakeRow(AchievementKind kind, size_t index) {
  // The row area's top edge is at 500 and y is a row's centre: row 0 sits at 415, row 1 at 245,
  // row 2 at 75.
  const float y = 500 - kRowHeight / 2 - kRowHeight * static_cast<float>(index);
  GameObject* row = K::Image("achievementElement" + std::to_string(index), rowContent.get(),
                             {{kRowWidth, kRowHeight - 12}, {0, y}}, index % 2 ? Kit::kRowGray : Kit::kRowWhite)
                        ->gameObject();
  K::Text("titleText", row, {{560, 60}, {-140, 40}},
          {.size = 32, .align = platform::ui::TextAnchor::MiddleLeft, .style = platform::ui::FontStyle::Bold, .shrinkTo = 20}, "");
  K::Text("progressText", row, {{560, 40}, {-140, -2}}, {.size = 26, .align = platform::ui::TextAnchor::MiddleLeft, .shrinkTo = 18}, "");
  K::Image("gaugeBack", row, {{kBarWidth, 24}, {-180, -48}}, platform::Color{0.85f, 0.84f, 0.82f});
  // Its x is the left edge of gaugeBack, -180 - 240 = -420, and SetBar sets the width from there.
  K::Image("gaugeFront", row, {{kBarWidth, 24}, {-180 - kBarWidth / 2, -48}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}},
           Kit::kAccent);
  K::Image("rewardIcon", row, {{44, 44}, {150, -48}}, S_AssetGainShowController::IconColor(AssetType::Coin));
  K::Text("rewardAmountText", row, {{120, 50}, {230, -48}}, {.size = 30}, "");
  auto* claim = Kit::ActionButton("btnReward", row, {{170, 100}, {kRowWidth / 2 - 100, 10}}, "tower_claim");
  // The click carries the achievement's kind, not the row's index, so it finds its record by key.
  // The weak handle makes it do nothing once the window is gone.
  claim->onClick.Add([w = platform::Weak(this), kind] {
    if (auto* p = w.get()) p->ClickReward(kind);
  });
  K::Text("completedText", row, {{170, 100}, {kRowWidth / 2 - 100, 10}}, {.size = 32, .color = UiPalette::kInkSoft},
          LanguageManager::TranslateLanguage("tower_done"));
  // Covers the entire row, so a press on it leads to the store and not to a claim; DrawRow decides
  // whether it shows.
  auto* cover = K::Button("vipCover", row, K::Box::Fill(), platform::Color{0.2f, 0.18f, 0.3f, 0.75f},
                          {.text = LanguageManager::TranslateLanguage("tower_vip_only"),
                           .look = {.size = 36, .color = platform::Color::White()}});
  cover->onClick.Add([] {
    S_PopUpController* popUps = S_PopUpController::Instance();
    if (!popUps) return;
    popUps->ClosePopUp(kId);
    popUps->OpenPopUp("Store", UI_PopUp::SendData(kStoreFocusVip));
  });
  return row;
}

GameObject* UI_PopUp_AchievementList::MakeSegment(int targetScore, size_t index) {
  // Segments are laid side by side from the left edge at -440: the centres of the first three are
  // at -300, -20 and 260.
  const float x = -kRowWidth / 2 + kSegmentWidth / 2 + kSegmentWidth * static_cast<float>(index);
  GameObject* seg = K::Rect("bestScoreElement" + std::to_string(targetScore), trackContent.get(), {{kSegmentWidth, 250}, {x, 0}});
  K::Image("gaugeBack", seg, {{kSegmentWidth - 8, 28}, {0, 0}}, platform::Color{0.85f, 0.84f, 0.82f});
  // The bar is 8 narrower than its segment, which leaves a gap between neighbours. DrawSegment
  // must pass the same full width to SetBar.
  K::Image("gaugeFront", seg,
           {{kSegmentWidth - 8, 28}, {-(kSegmentWidth - 8) / 2, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, Kit::kAccent);
  K::Text("targetScoreText", seg, {{kSegmentWidth, 50}, {0, 50}}, {.size = 30, .style = platform::ui::FontStyle::Bold}, "");
  K::Text("topScoreText", seg, {{kSegmentWidth, 40}, {0, -40}}, {.size = 26, .color = Kit::kHeader}, "");
  auto* claim = Kit::ActionButton("rewardButton", seg, {{200, 80}, {0, -95}}, "tower_claim");
  claim->onClick.Add([w = platform::Weak(this), targetScore] {
    if (auto* p = w.get()) p->ClickBestScoreReward(targetScore);
  });
  // This text, the button and rewardComplete share one place; DrawSegment shows exactly one of
  // them, by the segment's state.
  K::Text("rewardYet", seg, {{240, 80}, {0, -95}}, {.size = 28, .color = UiPalette::kInkSoft}, "");
  K::Text("rewardComplete", seg, {{240, 80}, {0, -95}}, {.size = 28, .color = UiPalette::kInkSoft},
          LanguageManager::TranslateLanguage("tower_done"));
  return seg;
}

void UI_PopUp_AchievementList::Redraw() {
  for (size_t i = 0; i < rows.size(); ++i) DrawRow(rows[i], i);
  for (const SegmentView& s : segments) DrawSegment(s);
}

// Fills one row from its record; a row whose object or record is not found is left as it is.
void UI_PopUp_AchievementList::DrawRow(const Row& row, size_t index) {
  M_DataManager* data = M_DataManager::Instance();
  GameObject* go = row.go.get();
  const C_AchievementData* a = data && go ? data->catalog.Achievement(row.kind) : nullptr;
  if (!a) return;
  const int reward = a->NowRewardAmount();
  // A negative reward amount means that no step is left: the bar is full and the done text
  // replaces the button.
  const bool done = reward < 0;
  // An aim below 1 counts as 1, which avoids dividing by zero. Progress 3 of 12 gives 0.25, and
  // progress past the aim is clamped in SetBar.
  const float fill = done ? 1.0f : static_cast<float>(a->nowProcessValue) / static_cast<float>(std::max(a->NowAimProcessValue(), 1));
  Label(go, "titleText")->set_text(a->title);
  Label(go, "progressText")->set_text(Described(*a));
  SetBar(Child(go, "gaugeFront"), kBarWidth, fill);
  Child(go, "rewardIcon")->GetComponent<platform::ui::Image>()->set_color(
      S_AssetGainShowController::IconColor(a->rewardType == AchievementRewardType::Coin ? AssetType::Coin : AssetType::Gem));
  Label(go, "rewardAmountText")->set_text(std::to_string(reward));
  GameObject* claim = Child(go, "btnReward");
  claim->SetActive(!done);
  claim->GetComponent<platform::ui::Button>()->set_interactable(!done && a->nowProcessValue >= a->NowAimProcessValue());
  Child(go, "completedText")->SetActive(done);
  // Goes by place and not by kind: indexes 0 to 2 stay open, and from index 3 on the cover depends
  // on the VIP state at each redraw.
  Child(go, "vipCover")->SetActive(static_cast<int>(index) >= kVipFreeRows && !data->dbUser.isActiveVip);
}

void UI_PopUp_AchievementList::DrawSegment(const SegmentView& view) {
  M_DataManager* data = M_DataManager::Instance();
  GameObject* go = view.go.get();
  if (!data || !go) return;
  const auto& table = data->catalog.achievementBestScoreList;
  const auto entry = table.find(view.targetScore);
  if (entry == table.end()) return;
  const C_DBUser& user = data->dbUser;
  // State, fill and marker come from one call on the same two scores, so button, bar and marker
  // agree with each other.
  const BestScoreTrack::Segment s = BestScoreTrack::Of(entry->second, table, user.gainedRewardScore, user.topScore);
  Label(go, "targetScoreText")->set_text(std::to_string(view.targetScore));
  GameObject* marker = Child(go, "topScoreText");
  marker->SetActive(s.hasMarker);
  marker->GetComponent<platform::ui::Label>()->set_text(LanguageManager::TranslateLanguage("tower_best") + " " +
                                                        std::to_string(user.topScore));
  SetBar(Child(go, "gaugeFront"), kSegmentWidth - 8, s.fill);
  Child(go, "rewardButton")->SetActive(s.state == BestScoreTrack::State::Claimable);
  GameObject* yet = Child(go, "rewardYet");
  yet->SetActive(s.state == BestScoreTrack::State::Waiting);
  // The percentage is cut, not rounded: two thirds reads "66 %". A segment can wait at "100 %"
  // when the best score has reached it but a lower target is still unpaid.
  yet->GetComponent<platform::ui::Label>()->set_text(std::to_string(static_cast<int>(s.fill * 100)) + " %");
  Child(go, "rewardComplete")->SetActive(s.state == BestScoreTrack::State::Taken);
}

// Claims the current step of one achievement. Nothing is paid here: the user record decides, and
// the icons and the notification wait for its callback.
void UI_PopUp_AchievementList::ClickReward(AchievementKind kind) {
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  if (loading && !loading->CheckInternet()) return;
  M_DataManager* data = M_DataManager::Instance();
  const C_AchievementData* a = data ? data->catalog.Achievement(kind) : nullptr;
  if (!a) return;
  // Item rewards pay gems, as Coin-or-else-Gem.
  const AssetType asset = a->rewardType == AchievementRewardType::Coin ? AssetType::Coin : AssetType::Gem;
  // The icons start from the row's position, or from the origin if the row is not found.
  const auto row = std::find_if(rows.begin(), rows.end(), [kind](const Row& r) { return r.kind == kind; });
  const platform::Vector2 from = row != rows.end() && row->go ? CanvasPoint(row->go.get()) : platform::Vector2{};
  // The callback holds copies of all it needs, so it relies on neither the row nor the record.
  // Icons and notification go out even if the window is gone by then; only the redraw needs it.
  const bool claimed = data->dbUser.ClaimAchievementReward(kind, [w = platform::Weak(this), asset, from, kind] {
    if (S_AssetGainShowController* gain = S_AssetGainShowController::Instance()) gain->CreateAssetGainShow(asset, from, 6);
    if (EventManager* bus = EventManager::Instance())
      bus->PostNotification(EVENT_TYPE::UPDATE_ACHIEVEMENT_PROCESS, nullptr, kind);
    if (auto* p = w.get()) p->Redraw();
  });
  // A refused claim ends without sound or redraw.
  if (!claimed) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  Redraw();
}

void UI_PopUp_AchievementList::ClickBestScoreReward(int targetScore) {
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  if (loading && !loading->CheckInternet()) return;
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  const auto& table = data->catalog.achievementBestScoreList;
  const auto entry = table.find(targetScore);
  if (entry == table.end()) return;
  // Type and item are copied out before the claim so that the callback needs no table entry. The
  // item value is used only when the type is Item.
  const AchievementRewardType type = entry->second.rewardType;
  const auto item = static_cast<ItemType>(entry->second.rewardItemId);
  const auto seg = std::find_if(segments.begin(), segments.end(), [targetScore](const SegmentView& s) { return s.targetScore == targetScore; });
  const platform::Vector2 from = seg != segments.end() && seg->go ? CanvasPoint(seg->go.get()) : platform::Vector2{};
  const bool claimed = data->dbUser.ClaimBestScoreReward(targetScore, [w = platform::Weak(this), type, item, from] {
    // Coins and gems fly to the counter, while an item gets a sound and a dialog instead. Both
    // ways end in the same notification and redraw.
    if (type != AchievementRewardType::Item) {
      if (S_AssetGainShowController* gain = S_AssetGainShowController::Instance())
        gain->CreateAssetGainShow(type == AchievementRewardType::Coin ? AssetType::Coin : AssetType::Gem, from, 6);
    } else {
      // The gained in-game item is announced by the block game's "GainInGameItem" dialog.
      if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::Reward);
      if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp("GainInGameItem", UI_PopUp::SendData(item));
    }
    if (EventManager* bus = EventManager::Instance())
      bus->PostNotification(EVENT_TYPE::UPDATE_ACHIEVEMENT_BEST_SCORE_REWARD_BUTTON, nullptr);
    if (auto* p = w.get()) p->Redraw();
  });
  if (!claimed) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  Redraw();
}

}  // namespace brisora
