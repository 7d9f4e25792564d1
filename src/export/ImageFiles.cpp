#include "export/ImageFiles.h"

#include <algorithm>
#include <cstdint>

#include "FTM/FileType.h"
#include "GX/Image.h"
#include "IO/File.h"
#include "IO/IOErrors.h"
#include "export/MimeTypeTable.h"
#include "host/HostAdapter.h"

GSErrCode EncodePixMapAsJpeg(GSPixMapHandle pixMap, EncodedImage* image, Int32 quality, Int16 pixelBits) {
    BMKillHandle(&image->data);
    image->mimeIndex = JpegMimeIndex;
    GX::ImageSaveOptions options;
    options.SetPixelBits(pixelBits);
    // Limited first, so that no quality can overflow the options' hundredths; libjpeg knows 1 to 100.
    options.SetQuality(std::clamp<Int32>(quality, 1, 100) * 100);
    const FTM::TypeID jpeg = FTM::FileTypeManager::SearchForMime(MimeTypeTable[JpegMimeIndex]);
    return GX::ImageBase::ConvertFromPixMap(pixMap, jpeg, &image->data, options);
}

GSErrCode ReadImageFile(const IO::Location& location, GSHandle* data) {
    IO::File file(location, IO::File::Fail);
    if (file.GetStatus() != NoError) {
        ReportDebug("Error: Cannot find image file\n");
        return file.GetStatus();
    }
    UInt64 length = 0;
    // The stream gives an embedded file's size 32 bits: a larger file cannot be carried whole.
    if (file.Open(IO::File::ReadMode) != NoError || file.GetDataLength(&length) != NoError ||
        length > UINT32_MAX)
        return file.Close();

    // Not cleared: the read fills every byte, or fails and the bytes are never used.
    *data = BMAllocateHandle(static_cast<GSSize>(length), 0, 0);
    if (BMError() != NoError) {
        ReportDebug("Error: Cannot read image\n");
        return NoError;
    }
    USize read = 0;
    const GSErrCode err = file.ReadBin(**data, static_cast<USize>(length), &read);
    if (err != NoError || read != length) {
        ReportDebug("Error: Cannot read image\n");
        return err != NoError ? err : IO::ReadFailed; // a file that shrank while it was read
    }
    return file.Close();
}
