#include "export/TexturePixelMap.h"

#include <memory>

#include "GS/Exceptions.h"
#include "ModelerAPI/Texture.h"
#include "export/ExportContext.h"
#include "export/ImageFiles.h"
#include "export/MimeTypeTable.h"
#include "host/ErrorCodes.h"
#include "host/ExportSettings.h"
#include "writer/ExportWriter.h"

namespace {

struct PixMapDelete {
    void operator()(GSPixMap* pixMap) const { GXDeleteGSPixMap(pixMap); }
};

} // namespace

void ExportTexturePixelMap(ExportContext& context, const ModelerAPI::Texture& texture, const char* outputName,
                           Int32 textureNumber) {
    // Pixels that the host lends are encoded where they lie; others the host copies straight into
    // the pixel map, whose layout is its own. Either way no working buffer stands between them.
    const char* lent = texture.GetPixelMapView();
    const Int32 width = texture.GetPixelMapXSize();
    const Int32 height = texture.GetPixelMapYSize();
    const std::unique_ptr<GSPixMap, PixMapDelete> pixMap(
        lent != nullptr ? GXCreateGSPixMapView(width, height, 72, 72, 0, lent)
                        : GXCreateGSPixMap(width, height, 72, 72, 0));
    if (pixMap == nullptr)
        throw GS::OutOfMemoryException(nullptr, nullptr, 0, ErrorCodes::OutOfMemory);
    void* pixels = GXGetGSPixMapBaseAddr(pixMap.get());
    if (pixels == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, ErrorCodes::NullPointer);
    if (lent == nullptr)
        texture.GetPixelMap(static_cast<char*>(pixels), texture.GetPixelMapSize() * GSPixMapBytesPerPixel);

    EncodedImage jpeg;
    if (EncodePixMapAsJpeg(pixMap.get(), &jpeg, context.settings->textureQuality, 24) == NoError &&
        jpeg.data != nullptr) {
        context.writer->AddTextureFile(MimeTypeTable[JpegMimeIndex], textureNumber, outputName, jpeg.data);
        ++context.statistics.Tex;
    }
}
