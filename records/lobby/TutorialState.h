#pragma once
// The first-run tutorial's step as screens below the lobby see it (the customisation scene hides
// its leave-without-saving button on the tutorial's first step). The composition root installs the
// reader per App; until it does, no tutorial runs.

#include <functional>
#include <optional>

namespace brisora {

class TutorialState {
 public:
  using StepFn = std::function<std::optional<int>()>;

  static void Install(StepFn step);
  // The stored step while a tutorial runs, else nullopt.
  static std::optional<int> RunningStep();

  // The shop scene calls ShopReady once it is ready, which starts the tutorial's shop stage.
  static void InstallShopReady(std::function<void()> ready);
  static void ShopReady();
};

}  // namespace brisora
