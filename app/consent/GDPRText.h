#pragma once
// The consent dialog's fixed English texts and the maker details inserted into them. These texts
// never go through the language table.

#include <string>

namespace brisora {

class GDPRText {
 public:
  static constexpr const char* companyName = "Quenby";
  static constexpr const char* companyNameFull = "Quenby Inc.";
  static constexpr const char* webSite = "www.quenby.example";
  static constexpr const char* contactMail = "privacy@quenby.example";

  static std::string GetTextTitle1() { return "JUST A MOMENT"; }
  static std::string GetTextContent1();
  static std::string GetTextDescription1();
  static std::string GetTextDisagree1() { return "Disagree"; }
  static std::string GetTextAgree1() { return "Agree"; }
  static std::string GetTextTitle2() { return "BUT WAIT !"; }
  static std::string GetTextContent2() { return GetTextContent1(); }
  static std::string GetTextDisagree2() { return "Back"; }
  static std::string GetTextAgree2() { return "Got it"; }
};

}  // namespace brisora
