#pragma once
// The click sound of the settings screen's buttons.

namespace brisora {

void PlaySettingClick();

}  // namespace brisora
