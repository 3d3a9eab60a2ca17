#pragma once
// The nickname editor: the new name must pass the name rules and be free in the nickname
// registry, where it is reserved by a write that succeeds only while the name is absent. It costs
// one rename ticket, or 100 crystals without one; nothing is paid unless the name was reserved.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "records/online/CallbackResult.h"

namespace brisora {

class UserNickSetting : public platform::Behaviour<UserNickSetting> {
 public:
  using ResultCallback = std::function<void(CallbackResult, const std::string&)>;
  static constexpr int kCrystalPrice = 100;
  static constexpr const char* kTicketKey = "ChangeNickTicket";

  platform::Weak<platform::ui::InputField> userNickInput;  // scene
  platform::Weak<platform::GameObject> freeBtnObj;         // scene
  platform::Weak<platform::GameObject> diaBtnObj;          // scene

  void InitSetting();
  void OpenNickSetting(ResultCallback result);
  void OnClickedComplete();
  void OnClickedClose();
  bool IsChecking() const { return checking_; }

  static UserNickSetting* Build(platform::GameObject* parent);

 private:
  static int Tickets();
  platform::Routine ProcessCheckNick();
  void Finish(const std::string& candidate);
  static void Warn(const char* contents);

  ResultCallback callback_;
  bool checking_ = false;
};

}  // namespace brisora
