/*
 * Turns the player's ban counter and last ban time into a yes or no, a remaining time and popup
 * texts. The counter picks a tier that fixes both the window length and its wording, so
 * WindowSeconds and DurationText must keep the same boundaries. No state is held here: the current
 * User is read again for each query, and a missing user or unreadable ban time counts as not
 * banned.
 */
#include "online/stores/BenManager.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "util/GachaFunction.h"

namespace brisora {

using platform::data::DateTime;

namespace {
struct Holder : platform::Service {
  BenManager mgr;
};

// Fills {0} with a0 and {1} with a1; with a1 left out, {1} is erased.
std::string Format(std::string text, const std::string& a0, const std::string& a1 = {}) {
  auto put = [&](std::string_view mark, const std::string& v) {
    // The search resumes behind the inserted value, so a value that contains its own mark cannot
    // loop forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + v.size()))
      text.replace(at, mark.size(), v);
  };
  put("{0}", a0);
  put("{1}", a1);
  return text;
}

bool LastBenTime(DateTime& out) {
  const User* user = User::Instance();
  return user && !user->benData.lastBenTime.empty() &&
         GachaFunction::TryParseDateTime(user->benData.lastBenTime, out);
}
}  // namespace

BenManager& BenManager::Instance() { return platform::App::Current().services().GetOrCreate<Holder>().mgr; }

int BenManager::WindowSeconds(int c) {
  if (c < 8) return 0;
  if (c < 12) return 180;
  if (c < 17) return 600;
  if (c < 23) return 3600;
  if (c < 30) return 86400;
  return 259200;
}

std::string BenManager::DurationText(int c) {
  if (c < 8) return {};
  if (c < 12) return "3" + LanguageManager::TranslateLanguage("word_min");
  if (c < 17) return "10" + LanguageManager::TranslateLanguage("word_min");
  if (c < 23) return "1" + LanguageManager::TranslateLanguage("word_hour");
  if (c < 30) return "1" + LanguageManager::TranslateLanguage("word_day");
  return "3" + LanguageManager::TranslateLanguage("word_day");
}

bool BenManager::CheckBen() const { return CheckBenAt(DateTime::Now()); }

bool BenManager::CheckBenAt(DateTime now) const {
  const User* user = User::Instance();
  if (!user || user->benData.benCount <= 7) return false;
  DateTime last;
  if (!LastBenTime(last)) return false;
  // The end is inclusive: with count 12 the window is 600 s, so 600 s after the last ban is still
  // banned and 601 s is not.
  return now.SecondsSince(last) <= WindowSeconds(user->benData.benCount);
}

int BenManager::RemainSec(DateTime now) const {
  const User* user = User::Instance();
  DateTime last;
  if (!user || user->benData.benCount < 8 || !LastBenTime(last)) return 0;
  const double remain = WindowSeconds(user->benData.benCount) - now.SecondsSince(last);
  // Count 17 with 3000 s gone leaves 3600 - 3000 = 600; fractions are cut off and a window that
  // has run out gives 0.
  return remain > 0 ? static_cast<int>(remain) : 0;
}

std::string BenManager::AvatarName() {
  const User* user = User::Instance();
  if (!user || user->userData.slotsData.empty()) return {};
  const int slot = user->userData.selectSlot;
  // A selected slot outside the list gives an empty name rather than a read past its end.
  return slot >= 0 && slot < static_cast<int>(user->userData.slotsData.size()) ? user->userData.slotsData[slot].name
                                                                               : std::string();
}

void BenManager::CheckBenPopup() const {
  const User* user = User::Instance();
  if (!user) return;
  const int c = user->benData.benCount;
  const std::string title = LanguageManager::TranslateLanguage("word_");
  if (c == 5) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, title,
                            Format(LanguageManager::TranslateLanguage("popup_block_warning"), AvatarName()));
    return;
  }
  // 8, 12, 17 and 23 are the first counts of their tiers, so the popup appears when the block gets
  // longer; from 30 on it appears at every count.
  if (c == 8 || c == 12 || c == 17 || c == 23 || c >= 30)
    PopUpManager::ShowPopUp(PopUpType::WORNING, title,
                            Format(LanguageManager::TranslateLanguage("popup_block_messages"), AvatarName(), DurationText(c)));
}

}  // namespace brisora
