/*
 * Hands the raw image to the shared fit, which skips a null one.
 */
#include "app/widgets/NativeSizeRawImage.h"

#include "app/widgets/FitToSize.h"

namespace brisora {

void NativeSizeRawImage::SetNativeSize() { FitGraphicToSize(targetImage.get(), targetSize); }

}  // namespace brisora
