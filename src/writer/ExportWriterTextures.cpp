// The embedded-file table and the TEXTURES record.
#include <cstring>
#include <string>

#include "CH/CH.h"
#include "IO/Name.h"
#include "writer/ExportWriter.h"

namespace {

constexpr std::size_t MimeFieldSize = 32;

bool SameIgnoringCase(const char* a, const char* b) {
    return CHCompareTexts(a, b, GS::CaseComparison::Insensitive) == 0;
}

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
        for (UIndex position = textures.GetSize(); position-- > 0;) {
            if (!SameIgnoringCase(textures[position].baseName, entry.baseName))
                continue;
            entry.dupNumber = static_cast<UInt16>(textures[position].dupNumber + 1);
            NumberBase(entry.baseName, entry.dupNumber, entry.uniqueBase);
            break;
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
    for (const TextureData& entry : textures)
        if (SameIgnoringCase(entry.baseName, baseName))
            return true;
    return false;
}

const TextureData* ExportWriter::FindTextureByIndex(Int32 textureIndex) const {
    for (const TextureData& entry : textures)
        if (entry.textureIndex == textureIndex)
            return &entry;
    return nullptr;
}

const TextureData* ExportWriter::FindTextureByName(const char* name) const {
    for (const TextureData& entry : textures)
        if (SameIgnoringCase(entry.baseName, name))
            return &entry;
    for (const TextureData& entry : textures)
        if (SameIgnoringCase(entry.fileName, name))
            return &entry;
    // A file named with another extension than the embedded one's: the TEXTURES section embeds no
    // second file of the same base name, so this is the file that stands for it.
    const std::string base = ParameterFileBase(GS::UniString(name));
    for (const TextureData& entry : textures)
        if (SameIgnoringCase(entry.baseName, base.c_str()))
            return &entry;
    return nullptr;
}
