/*
 * Builds the ranking dialog in code and fills its three lists: players, players of the own
 * country, and countries. Opening it writes the player's own row and starts the loads that the
 * refresh gate lets through. An answer is parsed into rows and handed to a routine that fills
 * pooled row objects in batches over several frames. ClearList raises a list's generation number,
 * and a row routine ends once its own number is out of date. The country list also supplies the
 * place and amount from which the reward panel is drawn.
 */
#include "tower/core/rankings/UI_PopUp_Ranking.h"

#include <cmath>
#include <cstdio>

#include "app/base/LanguageManager.h"
#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tower/core/base/CoroutineHandler.h"
#include "tower/core/widgets/UI_PopUpSlide.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/location/M_LocationManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/managers/M_TimeManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::GameObject;
using Json = platform::data::OrderedJson;

constexpr platform::Vector2 kWindow{960, 1560};
constexpr float kRowHeight = 96;
constexpr float kListWidth = 880;
constexpr float kListHeight = 980;
constexpr float kGaugeWidth = 560;
constexpr float kClosedDrop = 1900;  // the closed window waits below the screen
constexpr const char* kTabKeys[3] = {"tower_ranking_personal", "tower_ranking_country", "tower_ranking_country_score"};

// The refresh gate measures with this clock, which is the time manager's when there is one.
platform::data::DateTime Now() {
  M_TimeManager* time = M_TimeManager::Instance();
  return time ? time->NowTime() : platform::data::DateTime::Now();
}

// Falls back to "US" without a location manager. The code picks the country node that is read and
// written, and also the row that counts as the own country.
std::string CountryCode() {
  M_LocationManager* location = M_LocationManager::Instance();
  return location ? location->CountryCode() : "US";
}

std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Inserts from the right so that the positions still to come stay valid: 1234567 becomes
  // "1234,567" and then "1,234,567". The sign is added afterwards, so a comma cannot follow the
  // minus.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

void SetText(const platform::Weak<platform::ui::Label>& label, std::string text) {
  if (platform::ui::Label* l = label.get()) l->set_text(std::move(text));
}

// Null when the child or its label is missing. The row fillers use the result unchecked, so a
// child renamed in a row shape must be renamed in its filler too.
platform::ui::Label* ChildLabel(GameObject* row, const char* name) {
  GameObject* go = row->transform().Find(name) ? row->transform().Find(name)->gameObject() : nullptr;
  return go ? go->GetComponent<platform::ui::Label>() : nullptr;
}

GameObject* Child(GameObject* row, const char* name) {
  auto* t = row->transform().Find(name);
  return t ? t->gameObject() : nullptr;
}

// A scroll list of `height` at `y` in `parent`; returns its panel, the content in `content`.
GameObject* ScrollList(const std::string& name, GameObject* parent, float y, float height, GameObject** content) {
  GameObject* panel = K::Rect(name, parent, {{kListWidth, height}, {0, y}});
  auto* scroll = panel->AddComponent<platform::ui::ScrollRect>();
  scroll->set_horizontal(false);
  scroll->set_movementType(platform::ui::ScrollRect::MovementType::Clamped);
  GameObject* viewport = K::Rect("Viewport", panel, K::Box::Fill());
  viewport->AddComponent<platform::ui::RectMask2D>();
  K::Image("dragArea", viewport, K::Box::Fill(), {0, 0, 0, 0});
  *content = K::Rect("content", viewport, K::Box::TopStrip(0));
  scroll->set_viewport(viewport->GetComponent<platform::ui::RectTransform>());
  // The content starts with height 0 and gets its real height from the row routine once the last
  // row is placed.
  scroll->set_content((*content)->GetComponent<platform::ui::RectTransform>());
  return panel;
}

// One player row: place, medal, name, score.
GameObject* PlayerRowShape(GameObject* content, size_t index) {
  // Rows hang from the top of the content by index: row 2 has its centre at -(96 x 2) - 48 = -240.
  // They are 90 high in steps of 96, which leaves a gap of 6.
  GameObject* row = K::Image("rankingElement" + std::to_string(index), content,
                             K::Box::Pinned({0.5f, 1}, {kListWidth, kRowHeight - 6},
                                            {0, -(kRowHeight * static_cast<float>(index)) - kRowHeight / 2}),
                             Kit::kRowWhite)->gameObject();
  K::Image("medal", row, {{70, 70}, {-kListWidth / 2 + 60, 0}}, Kit::kGold);
  K::Text("rankingText", row, {{90, 80}, {-kListWidth / 2 + 60, 0}}, {.size = 36, .style = platform::ui::FontStyle::Bold}, "");
  K::Text("nameText", row, {{460, 80}, {-60, 0}},
          {.size = 34, .align = platform::ui::TextAnchor::MiddleLeft, .shrinkTo = 22}, "");
  K::Text("scoreText", row, {{240, 80}, {kListWidth / 2 - 140, 0}},
          {.size = 34, .align = platform::ui::TextAnchor::MiddleRight}, "");
  K::Text("upDown", row, {{40, 80}, {kListWidth / 2 - 10, 0}}, {.size = 30}, "");
  row->AddComponent<platform::ui::Button>();  // opens the row player's tower
  return row;
}

GameObject* CountryRowShape(GameObject* content, size_t index) {
  GameObject* row = K::Image("countryScoreElement" + std::to_string(index), content,
                             K::Box::Pinned({0.5f, 1}, {kListWidth, kRowHeight - 6},
                                            {0, -(kRowHeight * static_cast<float>(index)) - kRowHeight / 2}),
                             Kit::kRowWhite)->gameObject();
  K::Image("medal", row, {{70, 70}, {-kListWidth / 2 + 60, 0}}, Kit::kGold);
  K::Text("rankingText", row, {{90, 80}, {-kListWidth / 2 + 60, 0}}, {.size = 36, .style = platform::ui::FontStyle::Bold}, "");
  K::Text("countryCodeText", row, {{100, 80}, {-kListWidth / 2 + 170, 0}}, {.size = 34}, "");
  // The last pair puts the pivot on the left edge, so FillCountryRow can change the width alone
  // and the bar grows to the right.
  K::Image("gaugeImage", row,
           {{kGaugeWidth, 40}, {-kListWidth / 2 + 230, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}},
           platform::Color{0.6f, 0.55f, 0.85f});
  K::Text("scoreText", row, {{140, 80}, {kListWidth / 2 - 80, 0}}, {.size = 34, .align = platform::ui::TextAnchor::MiddleRight}, "");
  return row;
}

}  // namespace

UI_PopUp_Ranking* UI_PopUp_Ranking::Build(GameObject* canvas) {
  GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_Ranking>(canvas, kId, kWindow, "tower_ranking_title", &window);
  const float top = kWindow.y / 2;
  for (int i = 0; i < 3; ++i) {
    auto* tab = K::Button(std::string("tab") + std::to_string(i), window,
                          {{290, 90}, {-300.0f + 300.0f * static_cast<float>(i), top - 190}}, Kit::kRowGray,
                          {.text = LanguageManager::TranslateLanguage(kTabKeys[i]), .look = {.size = 32, .shrinkTo = 20}});
    // The weak handle makes a press after the dialog is gone do nothing; `i` is copied because the
    // loop variable ends with the loop.
    tab->onClick.Add([w = platform::Weak(self), i] {
      if (UI_PopUp_Ranking* p = w.get()) {
        if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
        p->ShowList(static_cast<List>(i));
      }
    });
    self->tabs[static_cast<size_t>(i)] = tab;
  }
  // my row / country heading
  GameObject* mine = K::Image("myRankingElement", window, {{kListWidth, 90}, {0, top - 300}}, Kit::kMine)->gameObject();
  self->myRankingText = K::Text("myRankingText", mine, K::Box::Fill({20, 0}),
                                {.size = 34, .align = platform::ui::TextAnchor::MiddleLeft, .shrinkTo = 22}, "-");
  self->countryName = K::Text("countryName", window, {{kListWidth, 60}, {0, top - 240 - 120}},
                              {.size = 34, .style = platform::ui::FontStyle::Bold}, "");
  self->countryMyRankingText = self->myRankingText;
  for (int i = 0; i < 3; ++i) {
    ListView& list = self->lists[static_cast<size_t>(i)];
    // Both shapes share their top edge, since -60 + 980 / 2 and -10 + 880 / 2 are both 430; the
    // country score list only ends higher at the bottom.
    const bool scoreList = i == static_cast<int>(List::CountryScore);
    GameObject* content = nullptr;
    GameObject* panel = ScrollList(std::string("list") + std::to_string(i), window, scoreList ? -10 : -60,
                                   scoreList ? kListHeight - 100 : kListHeight, &content);
    list.panel = panel;
    list.content = content;
    list.loading = K::Text("loading", panel, {{kListWidth, 80}, {0, 0}}, {.size = 36, .color = UiPalette::kInkSoft},
                           LanguageManager::TranslateLanguage("tower_loading"))->gameObject();
  }
  // the country reward
  GameObject* reward = K::Rect("countryReward", window, {{kListWidth, 180}, {0, -kWindow.y / 2 + 110}});
  self->countryScoreMyCountryText = K::Text("countryScoreMyCountryText", reward, {{280, 70}, {-300, 40}}, {.size = 34}, "");
  self->countryScoreMyRewardAmountText = K::Text("countryScoreMyRewardAmountText", reward, {{280, 70}, {-300, -40}},
                                                 {.size = 34, .color = Kit::kAccent}, "-");
  self->remainTimeText = K::Text("remainTimeText", reward, {{260, 70}, {40, 0}}, {.size = 32}, "");
  auto* claim = Kit::ActionButton("btnCountryReward", reward, {{300, 120}, {270, 0}}, "tower_ranking_reward");
  claim->onClick.Add([w = platform::Weak(self)] {
    if (UI_PopUp_Ranking* p = w.get()) p->ClickCountryScoreReward();
  });
  self->countryScoreRewardButton = claim;
  SetText(self->countryScoreMyCountryText, CountryCode() + "(-)");
  GameObject *back = nullptr, *front = nullptr;
  self->giftImageTrans = Kit::Gift(reward, {-kListWidth / 2 - 10, 60}, 70, &back, &front);
  self->giftBackground = front;
  auto* slide = self->gameObject()->AddComponent<UI_PopUpSlide>();
  slide->popUpMoveBeforePos = {0, -kClosedDrop};
  // Puts the window at the slide's start position straight away, 1900 below its place, so that it
  // is off screen before the first opening.
  window->GetComponent<platform::ui::RectTransform>()->set_anchoredPosition(slide->popUpMoveBeforePos);
  return self;
}

RankingSource* UI_PopUp_Ranking::Source() {
  // Created on first use. A null result is not remembered, so a call made before the backend is up
  // is simply tried again at the next one; a source that is already set is kept.
  if (!source) source = BackendRankingSource::ForSignedInPlayer();
  return source.get();
}

void UI_PopUp_Ranking::OpenPopUp(const SendData&) {
  // Takes the place of the base class's fade and scale, which this override does not call.
  UI_PopUpSlide::Open(*this);
  // Issued before the loads, so the own row is on its way when the lists are asked for.
  SubmitMyRow();
  LoadRanking();
  LoadCountryRanking();
  LoadCountryScoreRanking();
  ShowList(shownList);
  // Comes last because the gift animation starts only on an active object, and ClosePopUp has
  // stopped the earlier one.
  InitCountryScoreTapPanel();
}

// While the dialog is enabled, a change of day redraws the reward panel, so a claim made yesterday
// no longer blocks the button. The direct call covers a change that came while the dialog was
// disabled.
void UI_PopUp_Ranking::OnEnable() {
  if (M_DataManager* data = M_DataManager::Instance())
    dayChange_ = data->dbUser.onChangeDayUpdateData.Subscribe(this, [this] { InitCountryScoreTapPanel(); });
  InitCountryScoreTapPanel();
}

// Assigning an empty subscription drops the old one, so the day change no longer reaches a
// disabled dialog.
void UI_PopUp_Ranking::OnDisable() { dayChange_ = {}; }

void UI_PopUp_Ranking::ShowList(List list) {
  shownList = list;
  for (int i = 0; i < 3; ++i) {
    const bool on = i == static_cast<int>(list);
    if (GameObject* panel = lists[static_cast<size_t>(i)].panel.get()) panel->SetActive(on);
    if (platform::ui::Button* tab = tabs[static_cast<size_t>(i)].get())
      if (auto* image = tab->GetComponent<platform::ui::Image>()) image->set_color(on ? Kit::kAccent : Kit::kRowGray);
  }
  const bool players = list != List::CountryScore;
  // Goes from the label to its parent, so the background of the heading disappears with the text;
  // the country score list has no player heading.
  if (GameObject* mine = myRankingText ? myRankingText->gameObject()->transform().parent()->gameObject() : nullptr)
    mine->SetActive(players);
  if (platform::ui::Label* heading = countryName.get()) heading->gameObject()->SetActive(list == List::Country);
}

// Writes the player's row to the list of everyone and to that of the own country, under the uid as
// key, so a repeated write replaces the row. It runs at each opening and does not pass the refresh
// gate. Without user data, a source or a uid it does nothing.
void UI_PopUp_Ranking::SubmitMyRow() {
  M_DataManager* data = M_DataManager::Instance();
  RankingSource* src = Source();
  const std::string uid = VarList::GetUid();
  if (!data || !src || uid.empty()) return;
  const C_DBUser& user = data->dbUser;
  Json row = {{"name", user.userName}, {"best", user.topScore}, {"country", CountryCode()}};
  src->Write(RankingSource::PersonalPath() + "/" + uid, row);
  // The country node needs no "country" field because its path already names the country. The
  // first write received its own copy of `row`, so erasing the field here does not change it.
  row.erase("country");
  src->Write(RankingSource::CountryPath(CountryCode()) + "/" + uid, std::move(row));
}

// Lets a list load when it has never been loaded or when the refresh interval has passed. The time
// is stamped when the load starts, so one that fails waits out the interval as well.
bool UI_PopUp_Ranking::PassesGate(List list) {
  ListView& view = lists[static_cast<int>(list)];
  const auto now = Now();
  if (view.lastLoad && now.SecondsSince(*view.lastLoad) < VarList::rankingRefreshSeconds) return false;
  view.lastLoad = now;
  return true;
}

// Empties a list for new content without destroying anything: the row objects are hidden and stay
// in the pool for TakeRow. Raising the generation makes a row routine still running for the old
// content stop at its next check. With `shown` at 0, Row finds nothing until rows are filled
// again.
void UI_PopUp_Ranking::ClearList(List list) {
  ListView& view = lists[static_cast<int>(list)];
  ++view.generation;
  for (auto& row : view.rows)
    if (row) row->SetActive(false);
  view.shown = 0;
  if (GameObject* loading = view.loading.get()) loading->SetActive(true);
}

void UI_PopUp_Ranking::Read(List list, const std::string& path) {
  RankingSource* src = Source();
  if (!src) {
    HideLoading();
    return;
  }
  // The answer comes in a later frame, by which time the dialog may be gone, hence the weak
  // handle.
  src->Read(path, [self = platform::Weak(this), list](std::optional<Json> node) {
    UI_PopUp_Ranking* p = self.get();
    if (!p) return;
    if (list == List::Personal) p->ParseRanking(node);
    else if (list == List::Country) p->ParseCountryRanking(node);
    else p->ParseCountryScoreRanking(node);
  });
}

void UI_PopUp_Ranking::LoadRanking() {
  if (!PassesGate(List::Personal)) return;
  ClearList(List::Personal);
  Read(List::Personal, RankingSource::PersonalPath());
}

void UI_PopUp_Ranking::LoadCountryRanking() {
  if (!PassesGate(List::Country)) return;
  // Set only when the gate passes, together with the list it belongs to.
  if (M_LocationManager* location = M_LocationManager::Instance()) SetText(countryName, location->CountryName());
  ClearList(List::Country);
  Read(List::Country, RankingSource::CountryPath(CountryCode()));
}

void UI_PopUp_Ranking::LoadCountryScoreRanking() {
  if (!PassesGate(List::CountryScore)) return;
  ClearList(List::CountryScore);
  Read(List::CountryScore, RankingSource::CountryScorePath());
}

void UI_PopUp_Ranking::HideLoading() {
  for (ListView& view : lists)
    if (GameObject* loading = view.loading.get()) loading->SetActive(false);
}

void UI_PopUp_Ranking::ParseRanking(const std::optional<Json>& node) {
  if (!node) return HideLoading();
  // Cleared a second time, after the clearing in LoadRanking, so that a row routine started in
  // between ends. The generation must be read after this call, or the new routine would stop at
  // its first check.
  ClearList(List::Personal);
  CoroutineHandler::Start_Coroutine(PlayerRows(RankingParse::Players(*node), true, lists[0].generation));
}

void UI_PopUp_Ranking::ParseCountryRanking(const std::optional<Json>& node) {
  if (!node) return HideLoading();
  ClearList(List::Country);
  CoroutineHandler::Start_Coroutine(PlayerRows(RankingParse::Players(*node), false, lists[1].generation));
}

void UI_PopUp_Ranking::ParseCountryScoreRanking(const std::optional<Json>& node) {
  if (!node) return HideLoading();
  std::vector<CountryScoreRow> rows = RankingParse::Countries(*node);
  if (rows.empty()) return;
  ClearList(List::CountryScore);
  // The row routines run on the shared handler and not on this dialog, because CountryRows calls
  // InitCountryScoreTapPanel, which stops the dialog's own coroutines and would stop the routine
  // calling it. Closing the dialog does not interrupt them for the same reason.
  CoroutineHandler::Start_Coroutine(CountryRows(std::move(rows), lists[2].generation));
}

// Gives the pooled row at `index`, builds a new one in a slot whose object is gone, or appends
// one. Appending lands on the right slot only because the callers ask for the indexes in rising
// order from 0.
GameObject* UI_PopUp_Ranking::TakeRow(List list, size_t index) {
  ListView& view = lists[static_cast<int>(list)];
  if (index < view.rows.size() && view.rows[index]) return view.rows[index].get();
  GameObject* content = view.content.get();
  GameObject* row = list == List::CountryScore ? CountryRowShape(content, index) : PlayerRowShape(content, index);
  if (index < view.rows.size()) view.rows[index] = row;
  else view.rows.emplace_back(row);
  return row;
}

GameObject* UI_PopUp_Ranking::Row(List list, size_t index) const {
  const ListView& view = lists[static_cast<int>(list)];
  // The pool can be longer than the current list; rows from `shown` on are hidden leftovers and
  // are not handed out.
  return index < view.shown && index < view.rows.size() ? view.rows[index].get() : nullptr;
}

void UI_PopUp_Ranking::FillPlayerRow(GameObject* row, const RankingData& data, bool isPersonal, bool isWhite, bool up,
                                     bool down) {
  row->GetComponent<platform::ui::Image>()->set_color(isWhite ? Kit::kRowWhite : Kit::kRowGray);
  M_DataManager* manager = M_DataManager::Instance();
  // For the player's own row the name comes from the local user data, so a rename shows even if
  // the backend row still holds the old one.
  const bool mine = manager && data.uid == VarList::GetUid();
  std::string name = mine ? manager->dbUser.userName : data.name;
  if (isPersonal && !data.country.empty()) name += " (" + data.country + ")";
  if (GameObject* medal = Child(row, "medal")) {
    // Places 1 to 3 have a medal. It must be switched both ways, since a reused row may have held
    // another place before.
    medal->SetActive(data.ranking <= 3);
    medal->GetComponent<platform::ui::Image>()->set_color(Kit::MedalColor(data.ranking));
  }
  ChildLabel(row, "rankingText")->set_text(std::to_string(data.ranking));
  if (auto* button = row->GetComponent<platform::ui::Button>()) {
    // Row objects are reused, so without clearing, a press would also open the tower of the player
    // shown here earlier.
    button->onClick.Clear();
    // The uid and name are copied because `data` belongs to the row routine and is gone by the
    // time of a press.
    button->onClick.Add(this, [this, uid = data.uid, shownName = mine ? manager->dbUser.userName : data.name] {
      ClickShowOtersTower(uid, shownName);
    });
  }
  ChildLabel(row, "nameText")->set_text(std::move(name));
  ChildLabel(row, "scoreText")->set_text(Grouped(data.score));
  ChildLabel(row, "upDown")->set_text(up ? "+" : down ? "-" : "");
}

void UI_PopUp_Ranking::ClickShowOtersTower(const std::string& uid, const std::string& userName) {
  // Without a handler a press has no effect, and the loading panel is not raised with nothing to
  // follow it.
  if (!showOtherTower) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  if (S_LoadingPanelController* loading = S_LoadingPanelController::Instance()) loading->ActiveLoadingPanel();
  showOtherTower(uid, userName);
}

void UI_PopUp_Ranking::FillCountryRow(GameObject* row, const CountryScoreRow& data, int place, bool isMine) {
  row->GetComponent<platform::ui::Image>()->set_color(isMine ? Kit::kMine : Kit::kRowWhite);
  if (GameObject* medal = Child(row, "medal")) {
    medal->SetActive(place <= 3);
    medal->GetComponent<platform::ui::Image>()->set_color(Kit::MedalColor(place));
  }
  ChildLabel(row, "rankingText")->set_text(std::to_string(place));
  ChildLabel(row, "countryCodeText")->set_text(data.countryCode);
  ChildLabel(row, "scoreText")->set_text(RankingParse::ShortScore(data.score));
  if (GameObject* gauge = Child(row, "gaugeImage")) {
    auto* rect = gauge->GetComponent<platform::ui::RectTransform>();
    // Only the width follows the score: a fill of 0.5 gives 560 x 0.5 = 280, and the minimum fill
    // of 0.03 still gives 16.8.
    rect->set_sizeDelta({kGaugeWidth * data.fillAmount, rect->sizeDelta().y});
    gauge->GetComponent<platform::ui::Image>()->set_color(isMine ? Kit::kAccent : platform::Color{0.6f, 0.55f, 0.85f});
  }
}

// Fills one player list in batches and yields a frame between them. `rows` is taken by value
// because the routine outlives its caller's data. After a suspension the dialog may be gone, so
// the code goes through `self` and checks it again instead of using `this`.
platform::Routine UI_PopUp_Ranking::PlayerRows(std::vector<RankingData> rows, bool isPersonal, int generation) {
  const platform::Weak<UI_PopUp_Ranking> self(this);
  const List list = isPersonal ? List::Personal : List::Country;
  const std::string uid = VarList::GetUid();
  int myPlace = -1;
  bool white = true;
  int batch = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    UI_PopUp_Ranking* p = self.get();
    // A newer ClearList has taken over the row objects, so writing on would mix two answers in one
    // list.
    if (!p || p->lists[static_cast<int>(list)].generation != generation) co_return;
    const RankingData& data = rows[i];
    // An empty uid must not match a row, and the first match fixes the place.
    if (myPlace < 0 && !uid.empty() && data.uid == uid) myPlace = data.ranking;
    M_DataManager* manager = M_DataManager::Instance();
    C_RankingChagne* change = manager ? manager->dbUser.rankingChange.get() : nullptr;
    // Compares with the ranking saved from an earlier load, so the save has to wait until these
    // marks are written.
    const bool up = change && change->IsUpRanking(isPersonal, data.uid, data.ranking);
    const bool down = change && change->IsDownRanking(isPersonal, data.uid, data.ranking);
    GameObject* row = p->TakeRow(list, i);
    p->FillPlayerRow(row, data, isPersonal, white, up, down);
    row->SetActive(true);
    white = !white;
    p->lists[static_cast<int>(list)].shown = i + 1;
    // Counts rows since the last yield, which spreads the building of a long list over several
    // frames.
    if (++batch == kRowsPerFrame) {
      batch = 0;
      co_await platform::NextFrame{};
    }
  }
  UI_PopUp_Ranking* p = self.get();
  if (!p || p->lists[static_cast<int>(list)].generation != generation) co_return;
  if (auto* content = p->lists[static_cast<int>(list)].content.get()) {
    auto* rect = content->GetComponent<platform::ui::RectTransform>();
    // Sets the scroll range once the rows are in: 50 rows need 50 x 96 = 4800.
    rect->set_sizeDelta({rect->sizeDelta().x, kRowHeight * static_cast<float>(rows.size())});
  }
  M_DataManager* manager = M_DataManager::Instance();
  if (manager) {
    // A player missing from the list gets "-" as place; name and score still come from the local
    // user data.
    const std::string place = myPlace < 0 ? "-" : std::to_string(myPlace);
    SetText(p->myRankingText, place + "   " + manager->dbUser.userName + "   " + Grouped(manager->dbUser.topScore));
    // Becomes the base of comparison for the next load. A routine cut short does not get here, so
    // an unfinished list is not saved.
    if (C_RankingChagne* change = manager->dbUser.rankingChange.get()) change->SaveRankingList(isPersonal, rows);
  }
  p->HideLoading();
}

// The counterpart of PlayerRows for countries, with the same checks after a suspension. On
// reaching the own country it also stores the values the reward panel needs.
platform::Routine UI_PopUp_Ranking::CountryRows(std::vector<CountryScoreRow> rows, int generation) {
  const platform::Weak<UI_PopUp_Ranking> self(this);
  const std::string mine = CountryCode();
  int batch = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    UI_PopUp_Ranking* p = self.get();
    if (!p || p->lists[2].generation != generation) co_return;
    // The rows arrive sorted, so the place is the index plus one, and countries with equal scores
    // get different places.
    const int place = static_cast<int>(i) + 1;
    const bool isMine = rows[i].countryCode == mine;
    if (isMine) {
      p->myCountryScore = rows[i].score;
      p->myCountryRanking = place;
      p->myCountryRewardAmount = RankingParse::CountryRewardAmount(place);
      SetText(p->countryScoreMyRewardAmountText, std::to_string(p->myCountryRewardAmount));
      SetText(p->countryScoreMyCountryText, mine + "(" + std::to_string(place) + ")");
      // Redrawn as soon as the own row is found, so the reward button need not wait for the rest
      // of the list.
      p->InitCountryScoreTapPanel();
    }
    GameObject* row = p->TakeRow(List::CountryScore, i);
    p->FillCountryRow(row, rows[i], place, isMine);
    row->SetActive(true);
    p->lists[2].shown = i + 1;
    if (++batch == kRowsPerFrame) {
      batch = 0;
      co_await platform::NextFrame{};
    }
  }
  UI_PopUp_Ranking* p = self.get();
  if (!p || p->lists[2].generation != generation) co_return;
  if (auto* content = p->lists[2].content.get()) {
    auto* rect = content->GetComponent<platform::ui::RectTransform>();
    rect->set_sizeDelta({rect->sizeDelta().x, kRowHeight * static_cast<float>(rows.size())});
  }
  p->HideLoading();
}

void UI_PopUp_Ranking::ClosePopUp() {
  // Ends the gift animation, which would otherwise loop on.
  StopAllCoroutines();
  UI_PopUpSlide::Close(*this);
}

// Tilts the gift and then shakes it at a fixed interval. The loop has no end of its own: it stops
// when the gift is gone or when StopAllCoroutines is called on the dialog.
platform::Routine UI_PopUp_Ranking::GiftWobble() {
  GameObject* gift = giftImageTrans.get();
  if (!gift) co_return;
  gift->transform().set_localEulerAngles({0, 0, 8});
  for (;;) {
    co_await platform::WaitForSeconds(kGiftWobbleSeconds);
    // `gift` was fetched before the wait, so the weak handle is asked again before the raw pointer
    // is used.
    if (!giftImageTrans) co_return;
    // Ends a tween still running on the gift so that two rotations do not work against each other.
    platform::anim::KillTweens(&gift->transform());
    platform::anim::TweenPunchRotation(gift->transform(), {0, 0, -25}, 0.5f, 8, 1);
  }
}

void UI_PopUp_Ranking::InitCountryScoreTapPanel() {
  // This method is called from many places; stopping first keeps a single animation loop running
  // instead of adding one per call.
  StopAllCoroutines();
  // An inactive object gets no routine here; OnEnable calls this method again when the dialog is
  // enabled.
  if (gameObject()->activeInHierarchy()) StartCoroutine(GiftWobble());
  M_DataManager* data = M_DataManager::Instance();
  const bool taken = data && data->dbUser.countryRewardData.IsGainedRewardToday();
  if (platform::ui::Label* remain = remainTimeText.get()) remain->gameObject()->SetActive(taken);
  // The button needs both an unclaimed day and a known amount, and the amount is set when
  // CountryRows meets the own country.
  if (platform::ui::Button* button = countryScoreRewardButton.get())
    button->set_interactable(!taken && myCountryRewardAmount > 0);
  // Written now so that the label does not show an old time until the next Update.
  if (taken) WriteRemainTime();
}

void UI_PopUp_Ranking::WriteRemainTime() {
  M_TimeManager* time = M_TimeManager::Instance();
  if (!time) return;
  const double left = time->TodayEndTime().SecondsSince(time->NowTime());
  // Once the day has ended the last text stays, and the day change then redraws the panel.
  if (left <= 0) return;
  const int s = static_cast<int>(left);
  char text[16];
  // Splits the seconds left: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, written as
  // "01:02:05".
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  SetText(remainTimeText, text);
}

void UI_PopUp_Ranking::Update() {
  // InitCountryScoreTapPanel shows the label only after a claim, so its active flag serves as the
  // sign that the countdown is wanted.
  if (platform::ui::Label* remain = remainTimeText.get(); remain && remain->gameObject()->activeSelf()) WriteRemainTime();
}

// Claims the reward of the own country for the amount last stored by CountryRows. The coin show
// waits for the claim's callback, while a refused claim ends here without a sound or a redraw.
void UI_PopUp_Ranking::ClickCountryScoreReward() {
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  if (loading && !loading->CheckInternet()) return;
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  // The callback may outlive the dialog, so it holds a weak handle and does nothing once the
  // dialog is gone.
  const platform::Weak<UI_PopUp_Ranking> self(this);
  const bool claimed = data->dbUser.ClaimCountryReward(myCountryRewardAmount, [self] {
    UI_PopUp_Ranking* p = self.get();
    if (!p) return;
    if (S_AssetGainShowController* gain = S_AssetGainShowController::Instance())
      if (platform::ui::Button* b = p->countryScoreRewardButton.get())
        gain->CreateAssetGainShow(AssetType::Coin, b->GetComponent<platform::ui::RectTransform>()->anchoredPosition(), 10);
    p->InitCountryScoreTapPanel();
  });
  if (!claimed) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  InitCountryScoreTapPanel();  // off at once: a second press cannot pay again
}

}  // namespace brisora
