#include "host/Cancel.h"

namespace WRL {

Cancel::Cancel(const char* message, const char* fileName, UInt32 lineNumber, GSErrCode errorCode)
    : GS::GSException(message, fileName, lineNumber, nullptr, errorCode), GS::RootException(nullptr, nullptr,
                                                                                            0, ErrorCode) {}

Cancel::~Cancel() = default;

const char* Cancel::TypeName() const {
    return "Cancel";
}

// The copy lives in the host's memory manager (GSException's operator new), as every heap exception.
GS::GSException* Cancel::HeapCopy() const {
    return new Cancel(*this);
}

} // namespace WRL
