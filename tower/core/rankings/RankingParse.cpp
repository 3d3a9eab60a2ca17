/*
 * Turns backend nodes into sorted rows and formats scores for display. Country scores stay decimal
 * strings throughout, because they may be longer than an integer type holds; the small helpers
 * here compare, subtract and scale them digit by digit. Those helpers rely on Digits having
 * removed leading zeros and replaced malformed text by "0".
 */
#include "tower/core/rankings/RankingParse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tower/core/config/VarList.h"

namespace brisora {

namespace {

using Json = platform::data::OrderedJson;

// A value that is not a number counts as 0, 3.9 becomes 3, and a value beyond int is clamped to
// its limit before the cast.
int BestOf(const Json& best) {
  if (!best.is_number()) return 0;
  const double v = std::trunc(best.get<double>());
  return static_cast<int>(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

std::string Trimmed(const std::string& digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string Digits(const Json& score) {
  std::string text = score.is_string() ? score.get<std::string>() : score.is_number_integer() ? score.dump() : "0";
  // A negative number fails here on its minus sign and counts as "0", as do fractions and empty
  // text.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return "0";
  return Trimmed(text);
}

// a - b for a >= b, decimal digit strings.
std::string Minus(const std::string& a, const std::string& b) {
  std::string out(a.size(), '0');
  int borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    // Works from the last digit and carries the borrow left: "1000" minus "1" gives "0999",
    // trimmed to "999".
    int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = d < 0;
    out[a.size() - 1 - i] = static_cast<char>('0' + d + 10 * borrow);
  }
  return Trimmed(out);
}

std::string Times(const std::string& a, unsigned k) {
  // A factor up to 100 adds at most two digits, so three spare places take the final carry: "99"
  // times 100 fills "09900", trimmed to "9900".
  std::string out(a.size() + 3, '0');
  unsigned carry = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned d = carry + (i < a.size() ? unsigned(a[a.size() - 1 - i] - '0') * k : 0);
    out[out.size() - 1 - i] = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  return Trimmed(out);
}

// part x 100 / whole, truncated; 0 <= part <= whole, whole > 0.
int Percent(const std::string& part, const std::string& whole) {
  const std::string scaled = Times(part, 100);
  // Finds the largest percentage whose product does not exceed part x 100, which avoids long
  // division. For 1 of 3, 100 is below 3 x 34 = 102 but not below 3 x 33 = 99, so the answer is
  // 33.
  for (unsigned pct = 100; pct > 0; --pct)
    if (RankingParse::CompareScores(scaled, Times(whole, pct)) >= 0) return static_cast<int>(pct);
  return 0;
}

}  // namespace

int RankingParse::CompareScores(const std::string& a, const std::string& b) {
  // Without leading zeros the longer number is the larger one, so "1000" beats "999"; text order
  // decides only between equal lengths.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return (c > 0) - (c < 0);
}

std::vector<RankingData> RankingParse::Players(const Json& node) {
  std::vector<RankingData> rows;
  if (!node.is_object()) return rows;
  rows.reserve(node.size());
  for (const auto& [uid, child] : node.items()) {
    if (!child.is_object()) continue;
    RankingData row(uid, child.value("name", std::string()), BestOf(child.value("best", Json())), {});
    if (auto it = child.find("country"); it != child.end() && it->is_string()) row.country = it->get<std::string>();
    rows.push_back(std::move(row));
  }
  // The stable sort keeps players with equal scores in the order of the node.
  std::stable_sort(rows.begin(), rows.end(), [](const RankingData& a, const RankingData& b) { return a.score > b.score; });
  for (size_t i = 0; i < rows.size(); ++i) rows[i].SetRanking(static_cast<int>(i) + 1);
  return rows;
}

std::vector<CountryScoreRow> RankingParse::Countries(const Json& node) {
  std::vector<CountryScoreRow> rows;
  if (!node.is_object()) return rows;
  for (const auto& [code, child] : node.items())
    rows.push_back({code, Digits(child.is_object() ? child.value("score", Json()) : Json()), 0});
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CountryScoreRow& a, const CountryScoreRow& b) { return CompareScores(a.score, b.score) > 0; });
  if (rows.empty() || rows.front().score == "0") return {};
  // The sixth row is the zero point of the gauges, or the last row of a shorter list: index 5 for
  // eight countries, index 2 for three.
  const size_t reference = rows.size() > 5 ? 5 : rows.size() - 1;
  // A reference into `rows`, so the vector must not be resized or reordered below.
  const std::string& base = rows[reference].score;
  const std::string range = Minus(rows.front().score, base);
  for (CountryScoreRow& row : rows) {
    float fill = 1.0f;
    // With a top of 900 and a base of 100 the range is 800, and a score of 500 gives 400 x 100 /
    // 800 = 50, a fill of 0.5. The comparison also keeps Minus from getting a smaller first
    // number.
    if (range != "0") fill = CompareScores(row.score, base) <= 0 ? 0 : Percent(Minus(row.score, base), range) * 0.01f;
    row.fillAmount = std::max(fill, kMinFill);
  }
  return rows;
}

std::string RankingParse::ShortScore(const std::string& digits) {
  const size_t n = digits.size();
  // Cuts whole groups of three without rounding, so "12999" becomes "12K". Above 16 digits the
  // part before "T" goes on growing.
  if (n >= 14) return digits.substr(0, n - 12) + "T";
  if (n >= 11) return digits.substr(0, n - 9) + "B";
  if (n >= 8) return digits.substr(0, n - 6) + "M";
  if (n >= 5) return digits.substr(0, n - 3) + "K";
  return digits;
}

int RankingParse::CountryRewardAmount(int place) {
  const int times = place == 1 ? 5 : place == 2 ? 4 : place == 3 ? 3 : (place == 4 || place == 5) ? 2 : 1;
  return static_cast<int>(VarList::countryRewardDefalutAmount * times);
}

}  // namespace brisora
