/*
 * Holds a fixed, read-only table of analytics events and looks entries up by name. The parameter
 * lists come first as constant arrays, and the table rows point to them through spans, so several
 * events can share one list. Events hands out the whole table and Find a single row.
 * AnalyticsManager's sending code does not consult the table: it spells its event and parameter
 * names itself, so a renamed event or parameter has to be changed in both places.
 */
#include "app/analytics/AnalyticsCatalogue.h"

#include <array>

namespace brisora {

namespace {

using N = std::string_view;

// Gives events without parameters of their own an empty span, so a reader can loop over any row
// without a special case.
constexpr std::array<N, 0> kNone{};
// Shared by the four crystal and coin spending events, in the order in which LogSpend builds its
// parameters. The array size is written by hand: too many names fail to compile, but too few leave
// empty names at the end.
constexpr std::array<N, 5> kSpend = {"buy_item_id", "user_crystal", "user_coin", "discount_crystal", "discount_coin"};
// Only the fixed part of the list; AppendItems adds a varying number of item parameters after it.
constexpr std::array<N, 2> kGachaBox = {"gachabox_id", "gachabox_count"};
constexpr std::array<N, 1> kRandomBox = {"randombox_id"};
constexpr std::array<N, 1> kItemId = {"item_id"};
// Same order as the array in EventRewardQuest, where the balances come before the amounts
// received.
constexpr std::array<N, 7> kRewardQuest = {"quest_type",   "main_index", "sub_index", "user_crystal",
                                           "user_coin", "get_crystal", "get_coin"};
// All six names are sent each time, since ShowRewardAds fills the gaps with null texts instead of
// leaving parameters out.
constexpr std::array<N, 6> kRewardAds = {"ads_type", "quest", "daily_deal", "customize_ads", "minigame",
                                         "reward_n_times"};
constexpr std::array<N, 2> kSceneChange = {"scene", "sequence"};
constexpr std::array<N, 2> kStateCycle = {"crystal", "coin"};
constexpr std::array<N, 1> kGachaBoxId = {"gachabox_id"};
constexpr std::array<N, 1> kSpecialOfferId = {"specialoffer_id"};
constexpr std::array<N, 1> kProductId = {"product_id"};
// The name here is id_item, not the item_id used by kItemId, so the two lists cannot be merged.
constexpr std::array<N, 2> kResell = {"id_item", "item_count"};
constexpr std::array<N, 3> kPackageItem = {"packageitem_id", "crystal", "coin"};
constexpr std::array<N, 2> kWorldEnd = {"hashtag_name", "hashtag_code"};
constexpr std::array<N, 1> kChannelChange = {"hashtag_name"};
constexpr std::array<N, 7> kBody = {"skin", "hair_front", "hair_back", "eye", "eyebrow", "mouth", "face"};
constexpr std::array<N, 7> kClothes = {"top_inner", "top_outer", "bottom_pants", "bottom_skirt",
                                       "onepiece",  "shoes",     "socks"};
constexpr std::array<N, 8> kAccessory = {"accessory_head", "accessory_eye",  "accessory_ear",  "accessory_mouth",
                                         "accessory_neck", "accessory_hand", "accessory_body", "accessory_background"};
constexpr std::array<N, 7> kSpendTicket = {"minigame_name",    "user_crystal",  "user_coin",      "user_ticket",
                                           "discount_crystal", "discount_coin", "discount_ticket"};
// Here get_coin comes before get_crystal, the reverse of kRewardMinigame1 and kRewardMinigame2.
constexpr std::array<N, 12> kRewardMinigame = {"minigame_name", "user_crystal",  "user_coin",      "user_ticket",
                                               "get_coin",      "get_crystal",   "get_ticket",     "reward_n_times",
                                               "current_score", "best_score",    "playtime",       "accumulated_playtime"};
// These are object_id followed by the same six names, in the same order, as kHeartOrder.
constexpr std::array<N, 7> kRewardMinigame1 = {"object_id",   "user_crystal", "user_coin", "user_heart",
                                               "get_crystal", "get_coin",     "get_heart"};
constexpr std::array<N, 6> kRewardMinigame2 = {"user_crystal", "user_coin", "get_crystal", "get_coin", "hashtag", "code"};
// The balances carry the prefix own_ here, where the other lists use user_.
constexpr std::array<N, 4> kGardenGift = {"idx", "own_crystal", "own_coin", "own_heart"};
constexpr std::array<N, 6> kHeartOrder = {"user_crystal", "user_coin", "user_heart", "get_crystal", "get_coin",
                                          "get_heart"};
constexpr std::array<N, 1> kAdsType = {"ads_type"};

// Marks events sent through an EventLog form with one name and one value. For result_dailydeal the
// sent order is app_open_count, daily_open_count, item_id.
constexpr std::string_view kAfterDefaults = "single-parameter form: the defaults come first";

// Each row is the event name, its parameter list and a note. The spans do not own their names,
// which is sound because the arrays above live as long as the program.
const AnalyticsEventInfo kEvents[] = {
    {"analytics_init", kNone, "sent by Init without any parameter, not even the defaults"},
    {"common_data_complete", kNone, ""},
    {"shop_data_complete", kNone, ""},
    {"user_data_complete", kNone, ""},
    {"data_complete", kNone, ""},
    {"new_user", kNone, ""},
    {"old_user", kNone, ""},
    {"touch_start_game", kNone, ""},
    {"tutorial_step1", kNone, "one event per tutorial step, tutorial_step1 to tutorial_step10"},
    {"move_friend", kNone, ""},
    {"accept_friend", kNone, ""},
    {"reject_friend", kNone, ""},
    {"request_friend", kNone, ""},
    {"change_profile_img", kNone, ""},
    {"change_user_nick", kNone, ""},
    {"change_char_nick", kNone, ""},
    {"spend_crystal_try", kSpend, ""},
    {"spend_crystal_success", kSpend, ""},
    {"spend_coin_try", kSpend, ""},
    {"spend_coin_success", kSpend, ""},
    {"result_gachabox", kGachaBox, "then item_1 ... item_n"},
    {"result_randombox", kRandomBox, "then item_1 ... item_n"},
    {"result_dailydeal", kItemId, kAfterDefaults},
    {"reward_quest", kRewardQuest, ""},
    {"show_reward_ads", kRewardAds, "parameters not given are null texts"},
    {"scene_change", kSceneChange, ""},
    {"state_cycle", kStateCycle, "every 600 s after Init"},
    {"shop_gachabox_start", kGachaBoxId, kAfterDefaults},
    {"shop_specialoffer_start", kSpecialOfferId, kAfterDefaults},
    {"result_custom_shop", kItemId, kAfterDefaults},
    {"buy_iap_try", kProductId, "product_id is a text"},
    {"buy_iap_success", kProductId, "product_id is a text"},
    {"buy_iap_fail", kProductId, "product_id is a text"},
    {"shop_resell", kResell, "once per kind of part sold back"},
    {"result_packageitem", kPackageItem, ""},
    {"world_end", kWorldEnd, ""},
    {"world_channel_change", kChannelChange, ""},
    {"customizing_result_body", kBody, ""},
    {"customizing_result_clothes", kClothes, ""},
    {"customizing_result_accessory", kAccessory, ""},
    {"spend_ticket", kSpendTicket, "minigame_name \"block_pop\" for the block game"},
    {"reward_minigame", kRewardMinigame, "playtime is a real number"},
    {"reward_minigame1", kRewardMinigame1, ""},
    {"reward_minigame2", kRewardMinigame2, ""},
    {"garden_get_gift", kGardenGift, "then one of get_coin, get_crystal, get_item"},
    {"spend_heart_try", kHeartOrder, ""},
    {"charge_heart_ad", kHeartOrder, ""},
    {"show_interstitial_ads", kAdsType, "ads_type is the name of the automatic advertisement moment"},
};

}  // namespace

// The span covers the static table, so callers may keep it.
std::span<const AnalyticsEventInfo> AnalyticsCatalogue::Events() { return kEvents; }

// Compares whole names, with case: "tutorial_step1" finds its row, while "tutorial_step2" gives
// null, as one row stands for all ten steps.
const AnalyticsEventInfo* AnalyticsCatalogue::Find(std::string_view name) {
  // Scans from the top, so if a name were listed twice the first row would win. The returned
  // pointer refers to the static table and must not be deleted.
  for (const AnalyticsEventInfo& e : kEvents)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace brisora
