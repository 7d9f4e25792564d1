#include "writer/ExportWriter.h"

#include <cstring>

#include "BM/BM.h"
#include "CH/CH.h"
#include "GS/Exceptions.h"
#include "GS/MemoryManager.h"

ExportWriter::ExportWriter(const HostSaveParams& saveParams, ExportSettings* settings,
                           ModelerAPI::Model* model)
    : saveParams(saveParams), settings(settings), model(model) {
    if (model == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, -50);
    try {
        if (saveParams.fileLoc == nullptr)
            throw GS::NullPointerException(nullptr, nullptr, 0, -50);
        file = GS::NewObject<IO::File>(*saveParams.fileLoc, IO::File::Create);
        if (file->GetStatus() != NoError)
            throw GS::GeneralException();
        file->Open(IO::File::WriteEmptyMode, IO::File::Retry);
        if (file->GetStatus() != NoError)
            throw GS::GeneralException();
    } catch (...) {
        GS::DeleteObject(file);
        file = nullptr;
        throw GS::OutOfMemoryException(nullptr, nullptr, 0, -108);
    }
}

ExportWriter::~ExportWriter() {
    if (file != nullptr) {
        if (file->IsOpen())
            file->Close();
        GS::DeleteObject(file);
    }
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
    if (file->Flush() != NoError)
        throw GS::GeneralException(nullptr, nullptr, 0, -7003);
}
