#pragma once
// The input-field font component for fields that also carry the mobile text-input overlay; it
// behaves exactly as TranslateRichTextInput.

#include "app/labels/TranslateRichTextInput.h"

namespace brisora {

class TranslateRichTextMobileInput
    : public platform::Behaviour<TranslateRichTextMobileInput, TranslateRichTextInput> {};

}  // namespace brisora
