#pragma once
// A signed-in player with the shop's services as the game's root holds them (the currency display
// behind the UI root, the purchase wrapper on the simulated store) and the item rarities of the
// catalogue, optionally in the "Shop" scene. Helpers read the counters, the owned items, the
// analytics events and the popups a player sees.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/core/App.h"
#include "platform/data/Json.h"
#include "records/lobby/QuestGoalType.h"
#include "records/shop/ShopInfo.h"
#include "tests/kit/GameKit.h"

namespace testkit {

class ShopKit : public GameKit {
 protected:
  static constexpr const char* kShopScene = "Shop";
  static constexpr const char* kPopup = "ShopCanvas/ChoicePopup/Window";

  // Extra store products: a row of the wrapper's list and the store's price for it.
  struct ExtraProduct {
    brisora::SOItem row;
    std::string price;
  };

  // Boot, sign in, the shop's services started (the store ready unless not `storeStarts`), coins
  // and crystals set (unless negative: a restarted player keeps its own).
  platform::App& Player(int coins, int crystals, const std::vector<ExtraProduct>& extra = {}, bool storeStarts = true,
                        std::filesystem::path dataDir = {}, bool drawn = false);
  // Loads the shop scene and waits until its counters are up.
  void EnterShop(platform::App& app);
  // Scrolls the main page so that the object of that name or path is in view (as a player scrolls
  // to it), then steps a frame.
  void Reveal(platform::App& app, const std::string& path);
  // Reveal, then a tap on it.
  ::testing::AssertionResult TapMain(platform::App& app, const std::string& path);
  // Taps through the two-button popup's left (yes) or right button.
  ::testing::AssertionResult ChooseLeft(platform::App& app);
  ::testing::AssertionResult ChooseRight(platform::App& app);
  // The label's text of the object at that name or path ("" when there is none).
  static std::string TextOf(platform::App& app, const std::string& path);
  static platform::GameObject* FindIn(platform::App& app, const std::string& path);
  static bool Shown(platform::App& app, const std::string& path);
  // How often the player raised that quest event.
  int QuestCount(brisora::QuestGoalType type) const;

  static int Coins(platform::App& app);
  static int Crystals(platform::App& app);
  static int Owned(platform::App& app, int itemCode);
  static std::vector<platform::analytics::RecordedEvent> EventsNamed(platform::App& app, const std::string& name);
  // users/<uid>/<child> as stored on the player's user instance (null when absent).
  platform::data::OrderedJson StoredUserChild(platform::App& app, const std::string& child);
  static bool WarningShown(platform::App& app);
  static bool BlockPanelShown(platform::App& app);
  bool Until(platform::App& app, const std::function<bool()>& done, int maxFrames = 600);

  std::vector<brisora::QuestGoalType> quests;  // the quest events raised, in order
};

}  // namespace testkit
