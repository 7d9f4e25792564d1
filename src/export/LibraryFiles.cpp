/*
 * Finds files in the host's library by name and hands their bytes to the writer.
 * ExportParameterFiles picks the names out of a parameter list and passes them to
 * ExportLibraryFile, which tries a name as a picture first and as a plain file second. Both
 * attempts use SearchLibraryFile for the location and ReadFoundFile for the bytes, which an
 * ImageFileInfo owns until it goes out of scope.
 */
#include "export/LibraryFiles.h"

#include <cstring>
#include <string>

#include "CH/CH.h"
#include "FTM/FileType.h"
#include "GX/Image.h"
#include "IO/Name.h"
#include "ModelerAPI/Parameter.h"
#include "export/ExportContext.h"
#include "export/MimeTypeTable.h"
#include "host/ExportSettings.h"
#include "host/HostAdapter.h"
#include "writer/ExportWriter.h"

namespace {

// The library's search by document name, then by file name, into `libPart`; false when neither finds
// the name or the host gives no location.
bool SearchLibraryFile(const char* name, API_LibPart& libPart, IO::Location& location) {
    libPart = API_LibPart{};
    libPart.typeID = APILib_FileTypeID;
    CHANSI2Unicode(name, -1, libPart.docu_UName, sizeof libPart.docu_UName);
    if (SearchLibPart(&libPart, false, false) != NoError) {
        // The document name is cleared so that the second search goes by the file name alone.
        std::memset(libPart.docu_UName, 0, sizeof libPart.docu_UName);
        CHANSI2Unicode(name, -1, libPart.file_UName, sizeof libPart.file_UName);
        if (SearchLibPart(&libPart, false, false) != NoError)
            return false;
    }
    location = IO::Location(std::filesystem::path(libPart.location));
    return !location.IsEmpty();
}

bool ReadFoundFile(const API_LibPart& libPart, ImageFileInfo& info) {
    CHUnicode2ANSI(libPart.file_UName, -1, info.fileName, sizeof info.fileName);
    // ReadImageFile also returns NoError when no memory could be had for the bytes, so the handle
    // has to be tested as well.
    return ReadImageFile(info.location, &info.data) == NoError && info.data != nullptr;
}

void SetMime(ImageFileInfo& info, Int32 mimeIndex) {
    info.mimeIndex = mimeIndex;
    CHTruncate(MimeTypeTable[mimeIndex], info.mimeText, sizeof info.mimeText);
}

void EmbedUnchanged(ExportContext& context, const ImageFileInfo& info) {
    context.writer->AddTextureFile(info.mimeText, -1, info.fileName, info.data);
    ++context.statistics.Tex;
}

// The picture as a JPEG named after its file; false when it cannot be decoded or encoded.
bool EmbedAsJpeg(ExportContext& context, const ImageFileInfo& info) {
    GSPixMapHandle pixMap = nullptr;
    if (GX::ImageBase::ConvertToPixMap(info.data, FTM::UnknownType, &pixMap, GSPixelTypeARGB32) != NoError) {
        GXDeleteGSPixMap(pixMap);
        return false;
    }
    EncodedImage jpeg;
    const GSErrCode err = EncodePixMapAsJpeg(pixMap, &jpeg, context.settings->textureQuality, 24);
    // The pixel map is freed before the encoding's result is looked at, so that the failure return
    // below does not leak it.
    GXDeleteGSPixMap(pixMap);
    if (err != NoError || jpeg.data == nullptr)
        return false;
    // The new name comes from the file's location, with the extension replaced: stone.png is
    // embedded as stone.jpg.
    IO::Name name;
    info.location.GetLastLocalName(&name);
    name.DeleteExtension();
    char jpegName[256] = {};
    CHTruncate((std::string(name.ToString().ToCStr()) + ".jpg").c_str(), jpegName, sizeof jpegName);
    context.writer->AddTextureFile(MimeTypeTable[JpegMimeIndex], -1, jpegName, jpeg.data);
    ++context.statistics.Tex;
    return true;
}

Int32 RawMimeIndex(const char* fileName) {
    GS::UniString extension;
    GetFileExtension(extension, GS::UniString(fileName));
    const GS::UniString::CStr text = extension.ToCStr();
    for (const char* hdri : {"hdr", "hdri"})
        if (CHCompareTexts(text, hdri, GS::CaseComparison::Insensitive) == 0)
            return HdriMimeIndex;
    if (CHCompareTexts(text, "ies", GS::CaseComparison::Insensitive) == 0)
        return IesMimeIndex;
    return UnknownMimeIndex;
}

} // namespace

bool FindLibraryFile(const ExportContext&, const char* name, ImageFileInfo& info) {
    API_LibPart libPart{};
    return SearchLibraryFile(name, libPart, info.location) && ReadFoundFile(libPart, info);
}

bool FindLibraryImage(const ExportContext&, const char* name, ImageFileInfo& info) {
    API_LibPart libPart{};
    if (!SearchLibraryFile(name, libPart, info.location))
        return false;
    const GX::Image image(info.location);
    info.width = image.GetWidth();
    info.height = image.GetHeight();
    FTM::FileType type;
    Int32 mimeIndex = -1;
    // A picture whose type is not in the table is refused here, before its bytes are read. The
    // location and size already stand in info by then, so a caller must not reuse it for another
    // search.
    if (!FTM::FileTypeManager::GetType(image.GetTypeID(), &type) || !GetMimeIndex(type, &mimeIndex))
        return false;
    SetMime(info, mimeIndex);
    return ReadFoundFile(libPart, info);
}

bool ExportLibraryFile(ExportContext& context, const char* name) {
    {
        // The inner block ends the picture's life before the second search, which needs an
        // ImageFileInfo in its initial state, and frees any bytes that the first attempt read.
        ImageFileInfo picture;
        if (FindLibraryImage(context, name, picture)) {
            // With originalTextures set, no conversion is tried. Otherwise a picture that cannot
            // be converted is still embedded as it is; EmbedAsJpeg returns false only before it
            // has added a record, so no picture goes in twice.
            if (context.settings->originalTextures || !EmbedAsJpeg(context, picture))
                EmbedUnchanged(context, picture);
            return true;
        }
    }
    ImageFileInfo file;
    if (!FindLibraryFile(context, name, file))
        return false;
    SetMime(file, RawMimeIndex(file.fileName));
    EmbedUnchanged(context, file);
    return true;
}

void ExportParameterFiles(ExportContext& context, const char* key,
                          const ModelerAPI::ParameterList& parameters) {
    // Parameter positions start at 1, so the last one equals the count.
    for (Int32 position = 1; position <= parameters.GetParameterCount(); ++position) {
        ModelerAPI::Parameter parameter;
        if (!parameters.GetParameter(position, parameter) || parameter.IsArray() ||
            parameter.GetType() != ModelerAPI::Parameter::String)
            continue;
        std::string name(parameter.GetName().ToCStr());
        // Only this copy of the name is changed. The key has to be in capitals to be found:
        // C4D_PHO_FILE matches a parameter named c4d_pho_file_2.
        CHtoUpper(name.data());
        if (CHSearchSubstring(key, name.c_str()) == nullptr)
            continue;
        GS::UniString value;
        parameter.GetStringValue(value);
        const std::string base = ParameterFileBase(value);
        // The writer is asked before the library is searched, so a second parameter that names the
        // same file costs no search and adds no record.
        if (base.empty() || context.writer->IsTextureExported(base.c_str()))
            continue;
        // The result is not used: a file that the library does not have is passed over, and the
        // loop goes on with the next parameter.
        ExportLibraryFile(context, value.ToCStr());
    }
}
