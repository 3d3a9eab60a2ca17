#pragma once
// A garden bed's spot: a panel with the bed's button (its picture named after the next
// interaction) and a growth progress bar. The own avatar's entry shows the button while the bed
// offers something (no ban test); leaving hides it unless nothing or watering is due. The
// button, except for watering, auto-hides after 3 s. A click hands the own avatar the request.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/core/ApprochInteract.h"
#include "world/activities/core/CharStartFunction.h"
#include "world/activities/core/KeyImageData.h"
#include "world/activities/garden/GardenFlowerFunctionData.h"

namespace brisora {

class GardenFlower;

class GardenFlowerInteract : public platform::Behaviour<GardenFlowerInteract, ApprochInteract> {
 public:
  platform::Weak<platform::GameObject> interactBtn;
  platform::Weak<GardenFlower> gardenFlower;
  std::string buttonPicture;  // the picture key the button shows
  std::vector<KeyImageData> keyImageDatas;
  platform::Weak<platform::GameObject> glowUpProgressObj;
  platform::Weak<platform::GameObject> glowUpProgressBar;  // the fill, scaled along x
  float progressFill = 0;
  CharStartFunction charStartFunc;
  GardenFlowerFunctionData gFlowerFuncData;

  void Awake() override;
  bool CheckAbleToInteraction() override;
  void UpdateInteractState() override;
  void ActiveInteract(bool active) override { SetPanel(active); }
  void ActiveButton(bool active);
  void ActiveProgressBar(bool active);
  void UpdateProgressBar(float fill);
  void OnClickedInteraction() override;

  bool buttonShown() const;
  bool progressShown() const;
  void ShowPanelAndButton();
  void HideAll();

 protected:
  bool AsksBan() const override { return false; }
  void EnterOwnAvatar() override;
  void ExitOwnAvatar() override;

 private:
  GardenInteraction Next() const;
};

}  // namespace brisora
