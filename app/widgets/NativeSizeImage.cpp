/*
 * Hands the image to the shared fit, which skips a null one.
 */
#include "app/widgets/NativeSizeImage.h"

#include "app/widgets/FitToSize.h"

namespace brisora {

void NativeSizeImage::SetNativeSize() { FitGraphicToSize(targetImage.get(), targetSize); }

}  // namespace brisora
