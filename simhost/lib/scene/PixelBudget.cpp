/*
 * Keeps a running count of the pixels a scene may still use and refuses a picture that does not
 * fit.
 */
#include "scene/PixelBudget.h"

namespace simhost {

void PixelBudget::Take(int64_t width, int64_t height, const std::string& what) {
    // Each side is below 2^31, so the product cannot overflow.
    const int64_t pixels = width * height;
    // The signs are tested as well, since two negative sides would give a positive product. A
    // refused picture leaves the budget unchanged.
    if (width < 0 || height < 0 || pixels > left)
        throw PictureTooLarge((what.empty() ? "" : what + ": ") + "a picture of " + std::to_string(width) +
                              " x " + std::to_string(height) + " pixels exceeds the " + std::to_string(left) +
                              " pixels left of the scene's budget of " + std::to_string(MaxScenePixels));
    left -= pixels;
}

} // namespace simhost
