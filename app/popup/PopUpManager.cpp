#include "app/popup/PopUpManager.h"

#include "platform/core/App.h"

namespace brisora {

namespace {

struct PopUpState : platform::Service {
  bool open[5] = {};
  PopUpManager::Action action;
  PopUpManager::ResultAction result;
};

PopUpState& State() { return platform::App::Current().services().GetOrCreate<PopUpState>(); }

void Trace(PopUpType t, std::string_view title, std::string_view contents) {
  std::string line = std::string(PopUpTypeName(t)) + " \"" + std::string(title) + "\" \"" + std::string(contents) + "\"";
  platform::Trace::Write("popup", line);
}

}  // namespace

void PopUpManager::ShowPopUp(PopUpType t, std::string_view text) {
  if (t == PopUpType::TOAST) platform::Trace::Write("toast", "\"" + std::string(text) + "\"");
  State().open[static_cast<int>(t)] = true;
}

void PopUpManager::ShowPopUp(PopUpType t, std::string_view title, std::string_view contents) {
  Trace(t, title, contents);
  State().open[static_cast<int>(t)] = true;
}

void PopUpManager::ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, Action callBack) {
  ShowPopUp(t, title, contents);
  State().action = std::move(callBack);
}

void PopUpManager::ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, ResultAction callBack) {
  ShowPopUp(t, title, contents);
  State().result = std::move(callBack);
}

void PopUpManager::ClosePopUp(PopUpType t) { State().open[static_cast<int>(t)] = false; }

bool PopUpManager::CheckActivePopUp(PopUpType t) { return State().open[static_cast<int>(t)]; }

}  // namespace brisora
