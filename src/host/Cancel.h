// The exception that abandons an export run: the user cancelled, or declined to go on.
#pragma once

#include "GS/Exceptions.h"
#include "host/ErrorCodes.h"

namespace WRL {

class Cancel : public virtual GS::RootException {
public:
    // Every thrower in the add-on passes no texts, line 0 and this code.
    static constexpr GSErrCode ErrorCode = ErrorCodes::GeneralFailure;

    Cancel(const char* message = nullptr, const char* fileName = nullptr, UInt32 lineNumber = 0,
           GSErrCode errorCode = ErrorCode);
    Cancel(const Cancel& source) = default;
    ~Cancel() override;

    const char* TypeName() const override;
    GS::GSException* HeapCopy() const override;
};

} // namespace WRL
