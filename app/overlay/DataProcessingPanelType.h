/*
 * Names the two kinds of overlay panel a request can ask for.
 */
#pragma once

namespace brisora {

enum class DataProcessingPanelType { BLOCK = 0, LOAING_PROGRESS = 1 };

}  // namespace brisora
