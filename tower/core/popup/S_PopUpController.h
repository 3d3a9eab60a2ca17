#pragma once
// The tower scene's dialogs by id: open (with or without data), close, toggle, ask, and close the
// topmost open one. It collects every UI_PopUp below it (inactive ones too) when it is created, in
// hierarchy order, which is the layer order (later = above). An id that is not registered makes
// every call a no-op (false where a value is answered). A second dialog with an id already taken
// is a fault of the scene: it is logged as an error and registration stops there.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Weak.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class S_PopUpController : public L_Singletone<S_PopUpController> {
 public:
  using SendData = UI_PopUp::SendData;

  void Awake() override;

  void OpenPopUp(std::string_view popUpId);
  void OpenPopUp(std::string_view popUpId, const SendData& sendData);
  void ClosePopUp(std::string_view popUpId);
  void OnOffPopUp(std::string_view popUpId);
  bool IsNowOpen(std::string_view popUpId) const;
  bool ClosePopUpLastLayer();

  // The device's back key for a tower scene, while this controller lives: ignored while one of
  // `ignoreWhileOpen` is open; else it closes the topmost open dialog, and only when none was open
  // toggles "Exit". A later claim (a screen above the scene) takes the key first.
  void ClaimBackKey(std::vector<std::string> ignoreWhileOpen);
  void OnBackKey();

  // Registers a dialog built after the controller (above the others); false for a taken id.
  bool AddPopUp(UI_PopUp* popUp);
  UI_PopUp* Find(std::string_view popUpId) const;
  size_t RegisteredCount() const { return popUpList.size(); }

 private:
  struct Entry {
    std::string id;
    platform::Weak<UI_PopUp> popUp;
  };
  void Register();

  std::vector<Entry> popUpList;  // registration order = layer order
  std::vector<std::string> backKeyIgnoredWhileOpen_;
};

}  // namespace brisora
