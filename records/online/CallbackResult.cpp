/*
 * Gives each result code its name as a string literal, which the caller must not free.
 */
#include "records/online/CallbackResult.h"

namespace brisora {

const char* CallbackResultName(CallbackResult r) {
  switch (r) {
    case CallbackResult::NONE: return "NONE";
    case CallbackResult::MAX_PLAYER: return "MAX_PLAYER";
    case CallbackResult::EXIST: return "EXIST";
    case CallbackResult::NON_EXIST: return "NON_EXIST";
    case CallbackResult::SUCCESS: return "SUCCESS";
    case CallbackResult::PERMISSION: return "PERMISSION";
    case CallbackResult::FAIL: return "FAIL";
    case CallbackResult::YES: return "YES";
    case CallbackResult::NO: return "NO";
  }
  // Reached only by a value outside the enum, such as 9. Having no default case lets compilers
  // warn when a new code lacks a name.
  return "NONE";
}

}  // namespace brisora
