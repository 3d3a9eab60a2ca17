#pragma once
// Records the tower dialogs take as their open data (created by the opener, kept by the dialog
// while it is open), and the section the "Store" dialog shows first.

#include <functional>
#include <string>

namespace brisora {

// "OpenGiftShow": run when the gift show ends.
struct OpenGiftShowData {
  std::function<void()> callback;
};

// "ButtonNotice": a text and one labelled action button that runs `callback`.
struct ButtonNoticeData {
  std::string contentString;
  std::string buttonString;
  std::function<void()> callback;
};

// "Store": None 0 (the top), Asset 1 (the currency packs), Vip 2.
enum class StoreFocusType { None = 0, Asset = 1, Vip = 2 };

}  // namespace brisora
