#pragma once
// The result code every asynchronous request hands to its callback.

namespace brisora {

enum class CallbackResult { NONE = 0, MAX_PLAYER = 1, EXIST = 2, NON_EXIST = 3, SUCCESS = 4, PERMISSION = 5, FAIL = 6, YES = 7, NO = 8 };

const char* CallbackResultName(CallbackResult r);

}  // namespace brisora
