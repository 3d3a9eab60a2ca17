/*
 * Gives a panel type its name; any value other than BLOCK reads as "LOAING_PROGRESS".
 */
#include "app/overlay/DataProcessingPanel.h"

namespace brisora {

const char* DataProcessingPanelTypeName(DataProcessingPanelType t) {
  return t == DataProcessingPanelType::BLOCK ? "BLOCK" : "LOAING_PROGRESS";
}

}  // namespace brisora
