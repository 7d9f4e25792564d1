#include "export/TexturePixelMap.h"

#include <cstring>
#include <memory>

#include "GS/Exceptions.h"
#include "GS/MemoryManager.h"
#include "ModelerAPI/Texture.h"
#include "export/ExportContext.h"
#include "export/ImageFiles.h"
#include "export/MimeTypeTable.h"
#include "host/ExportSettings.h"
#include "writer/ExportWriter.h"

namespace {

struct MemoryFree {
    void operator()(void* memory) const { GS::MemoryManager::Free(memory); }
};

struct PixMapDelete {
    void operator()(GSPixMap* pixMap) const { GXDeleteGSPixMap(pixMap); }
};

} // namespace

void ExportTexturePixelMap(ExportContext& context, const ModelerAPI::Texture& texture, const char* outputName,
                           Int32 textureNumber) {
    const auto bytes = static_cast<std::size_t>(texture.GetPixelMapSize()) * GSPixMapBytesPerPixel;
    const std::unique_ptr<char, MemoryFree> pixels(
        static_cast<char*>(GS::MemoryManager::Allocate(bytes, 0, true)));
    texture.GetPixelMap(pixels.get(), static_cast<Int64>(bytes));

    const std::unique_ptr<GSPixMap, PixMapDelete> pixMap(
        GXCreateGSPixMap(texture.GetPixelMapXSize(), texture.GetPixelMapYSize(), 72, 72, 0));
    if (pixMap == nullptr)
        throw GS::OutOfMemoryException(nullptr, nullptr, 0, -108);
    void* pixMapPixels = GXGetGSPixMapBaseAddr(pixMap.get());
    if (pixMapPixels == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, -50);
    std::memcpy(pixMapPixels, pixels.get(), bytes);

    EncodedImage jpeg;
    if (EncodePixMapAsJpeg(pixMap.get(), &jpeg, context.settings->textureQuality, 24) == NoError &&
        jpeg.data != nullptr) {
        context.writer->AddTextureFile(MimeTypeTable[JpegMimeIndex], textureNumber, outputName, jpeg.data);
        ++context.statistics.Tex;
    }
}
