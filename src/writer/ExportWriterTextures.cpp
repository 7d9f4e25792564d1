// The embedded-file table and the TEXTURES record.
#include <cstring>
#include <string>

#include "CH/CH.h"
#include "IO/Name.h"
#include "writer/ExportWriter.h"

namespace {

constexpr std::size_t MimeFieldSize = 32;

void CopyCut(const GS::UniString& text, char (&field)[TableNameSize]) {
    CHTruncate(text.ToCStr(), field, TableNameSize);
}

// The base with "_" and the duplicate number; the base is cut, never the suffix, so that the name
// stays unique within the 255 bytes of the field.
void NumberBase(const char* base, UInt16 dupNumber, char (&uniqueBase)[TableNameSize]) {
    const std::string suffix = "_" + std::to_string(dupNumber);
    const Int32 room = static_cast<Int32>(TableNameSize - suffix.size());
    const Int32 kept = CHTruncate(base, uniqueBase, room);
    std::memcpy(uniqueBase + kept, suffix.c_str(), suffix.size() + 1);
}

} // namespace

std::string OutputFileName(const TextureData& entry) {
    return std::string(entry.uniqueBase) + "." + entry.extension;
}

std::string ParameterFileBase(const GS::UniString& fileName) {
    constexpr USize MaxExtensionLength = 5;
    IO::Name base(fileName);
    if (base.GetExtension().GetLength() < MaxExtensionLength)
        base.DeleteExtension();
    return std::string(base.ToString().ToCStr());
}

void ExportWriter::AddTextureFile(const char* mimeType, Int32 textureIndex, const char* fileName,
                                  GSHandle data) {
    const IO::Name name(fileName);
    IO::Name base = name;
    base.DeleteExtension();

    TextureData entry;
    entry.textureIndex = textureIndex;
    CHTruncate(fileName, entry.fileName, TableNameSize);
    CopyCut(base.ToString(), entry.baseName);
    CopyCut(name.GetExtension(), entry.extension);
    std::memcpy(entry.uniqueBase, entry.baseName, TableNameSize);
    if (textureIndex >= 0) {
        if (const TextureData* previous = textures.LastWithBaseName(entry.baseName)) {
            entry.dupNumber = static_cast<UInt16>(previous->dupNumber + 1);
            NumberBase(entry.baseName, entry.dupNumber, entry.uniqueBase);
        }
    }
    textures.Push(entry);
    WriteTextureFileRecord(mimeType, OutputFileName(entry).c_str(), data);
}

void ExportWriter::WriteTextureFileRecord(const char* mimeType, const char* outputName, GSHandle data) {
    const GSSize size = BMGetHandleSize(data);
    char mime[MimeFieldSize] = {};
    std::strncpy(mime, mimeType, MimeFieldSize - 1);
    file->WriteBin(mime, MimeFieldSize);
    WriteString(outputName);
    file->WriteULong(static_cast<UInt32>(size));
    if (size > 0)
        file->WriteBin(*data, static_cast<USize>(size));
}

bool ExportWriter::IsTextureExported(const char* baseName) const {
    return textures.FirstWithBaseName(baseName) != nullptr;
}

const TextureData* ExportWriter::FindTextureByIndex(Int32 textureIndex) const {
    return textures.FirstWithIndex(textureIndex);
}

const TextureData* ExportWriter::FindTextureByName(const char* name) const {
    if (const TextureData* entry = textures.FirstWithBaseName(name))
        return entry;
    if (const TextureData* entry = textures.FirstWithFileName(name))
        return entry;
    // A file named with another extension than the embedded one's: the TEXTURES section embeds no
    // second file of the same base name, so this is the file that stands for it.
    return textures.FirstWithBaseName(ParameterFileBase(GS::UniString(name)).c_str());
}
