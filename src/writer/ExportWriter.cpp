#include "writer/ExportWriter.h"

#include <cstring>
#include <exception>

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

} // namespace

ExportWriter::ExportWriter(const HostSaveParams& saveParams, ExportSettings* settings,
                           ModelerAPI::Model* model)
    : saveParams(saveParams), settings(settings), model(model), uncaughtAtStart(std::uncaught_exceptions()) {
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
    // A writer that an exception destroys belongs to a run that did not finish: its file is dropped
    // and the target keeps what it had.
    if (file->IsOpen() && (finished || std::uncaught_exceptions() <= uncaughtAtStart) &&
        file->Close() != NoError)
        ReportFileFailure(*file);
    GS::DeleteObject(file);
}

void ExportWriter::WriteCString(const char* text) {
    const auto length = static_cast<Int32>(std::strlen(text));
    file->WriteInt(length + 1);
    file->WriteBin(text, static_cast<USize>(length + 1));
}

void ExportWriter::WriteString(const char* text) {
    constexpr Int32 BufferBytes = 1024;
    GSPtr unicode = BMAllocatePtr(BufferBytes, ALLOCATE_CLEAR, 0);
    GSPtr converted = BMAllocatePtr(BufferBytes, ALLOCATE_CLEAR, 0);
    Int32 length = 0;
    if (unicode != nullptr && converted != nullptr) {
        auto* units = reinterpret_cast<char16_t*>(unicode);
        if (CHANSI2Unicode(text, -1, units, BufferBytes, CC_Default) > 0)
            length = CHUnicode2ANSI(units, -1, converted, BufferBytes, CC_Stream, true);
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
