#include "writer/ExportWriter.h"

#include <cstring>
#include <optional>

#include "BM/BM.h"
#include "CH/CH.h"
#include "DB/DB.h"
#include "GS/Exceptions.h"
#include "GS/MemoryManager.h"
#include "host/ErrorCodes.h"

namespace {

// The reason goes to the host's debug output; the caller sees the error code alone.
void ReportFileFailure(const IO::File& file) {
    DBPrintf("Kubro_export:: Cannot write the export file %s\n", file.GetFailure().c_str());
}

constexpr Int32 StringBufferBytes = 1024;
// The Unicode buffer holds this many units and the terminating NUL.
constexpr std::size_t StringUnits = StringBufferBytes / sizeof(char16_t) - 1;

// The length of an ASCII text of at most StringUnits characters; nothing for any other text. A null
// text counts as the empty text.
std::optional<std::size_t> ShortAsciiLength(const char* text) {
    if (text == nullptr)
        return 0;
    for (std::size_t length = 0; length <= StringUnits; ++length) {
        const auto byte = static_cast<unsigned char>(text[length]);
        if (byte == 0)
            return length;
        if (byte >= 0x80)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

ExportWriter::ExportWriter(const HostSaveParams& saveParams, ExportSettings* settings,
                           ModelerAPI::Model* model)
    : saveParams(saveParams), settings(settings), model(model) {
    if (model == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, ErrorCodes::NullPointer);
    try {
        if (saveParams.fileLoc == nullptr)
            throw GS::NullPointerException(nullptr, nullptr, 0, ErrorCodes::NullPointer);
        file = GS::NewObject<IO::File>(*saveParams.fileLoc, IO::File::Create);
        if (file->GetStatus() == NoError)
            file->Open(IO::File::WriteEmptyMode, IO::File::Retry);
        if (file->GetStatus() != NoError) {
            ReportFileFailure(*file);
            throw GS::GeneralException();
        }
    } catch (...) {
        GS::DeleteObject(file);
        file = nullptr;
        throw GS::OutOfMemoryException(nullptr, nullptr, 0, ErrorCodes::OutOfMemory);
    }
}

ExportWriter::~ExportWriter() {
    if (file == nullptr)
        return;
    // Only Finish puts the stream in place. A writer destroyed without it belongs to a run that did not
    // finish, whether an exception destroys it or an owner that caught one: its file is dropped and
    // the target keeps what it had.
    if (!finished && !file->Discard())
        ReportFileFailure(*file);
    GS::DeleteObject(file);
}

void ExportWriter::WriteCString(const char* text) {
    const auto length = static_cast<Int32>(std::strlen(text));
    file->WriteInt(length + 1);
    file->WriteBin(text, static_cast<USize>(length + 1));
}

void ExportWriter::WriteString(const char* text) {
    // ASCII comes back from UTF-16 as it went in, one unit per byte: the round trip changes nothing.
    if (const std::optional<std::size_t> ascii = ShortAsciiLength(text)) {
        file->WriteInt(static_cast<Int32>(*ascii));
        if (*ascii > 0)
            file->WriteBin(text, static_cast<USize>(*ascii));
        return;
    }
    GSPtr unicode = BMAllocatePtr(StringBufferBytes, ALLOCATE_CLEAR, 0);
    GSPtr converted = BMAllocatePtr(StringBufferBytes, ALLOCATE_CLEAR, 0);
    Int32 length = 0;
    if (unicode != nullptr && converted != nullptr) {
        auto* units = reinterpret_cast<char16_t*>(unicode);
        if (CHANSI2Unicode(text, -1, units, StringBufferBytes, CC_Default) > 0)
            length = CHUnicode2ANSI(units, -1, converted, StringBufferBytes, CC_Stream, true);
    }
    file->WriteInt(length);
    if (length > 0)
        file->WriteBin(converted, static_cast<USize>(length));
    BMKillPtr(&converted);
    BMKillPtr(&unicode);
}

void ExportWriter::Finish() {
    finished = true;
    if (file->Commit() != NoError) {
        ReportFileFailure(*file);
        throw GS::GeneralException(file->GetFailure().c_str(), nullptr, 0, ErrorCodes::GeneralFailure);
    }
}
