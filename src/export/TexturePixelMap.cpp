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
    const std::unique_ptr<GSPixMap, PixMapDelete> pixMap(
        GXCreateGSPixMap(texture.GetPixelMapXSize(), texture.GetPixelMapYSize(), 72, 72, 0));
    if (pixMap == nullptr)
        throw GS::OutOfMemoryException(nullptr, nullptr, 0, ErrorCodes::OutOfMemory);
    void* pixels = GXGetGSPixMapBaseAddr(pixMap.get());
    if (pixels == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, ErrorCodes::NullPointer);
    // The host copies the pixels straight into the pixel map, whose layout is the host's own: a
    // working buffer between them would only cost a second copy of every texture.
    const auto bytes = texture.GetPixelMapSize() * GSPixMapBytesPerPixel;
    texture.GetPixelMap(static_cast<char*>(pixels), bytes);

    EncodedImage jpeg;
    if (EncodePixMapAsJpeg(pixMap.get(), &jpeg, context.settings->textureQuality, 24) == NoError &&
        jpeg.data != nullptr) {
        context.writer->AddTextureFile(MimeTypeTable[JpegMimeIndex], textureNumber, outputName, jpeg.data);
        ++context.statistics.Tex;
    }
}
