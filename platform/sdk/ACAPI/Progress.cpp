/*
 * Drives the host's progress window through its progress table, converting titles to UTF-8 on the
 * way. Nothing is stored here: the phases and the value live with the host.
 */
#include "ACAPI/Progress.h"

#include "ACAPI/HostConnection.h"

namespace ACAPI {

namespace {

// A null title is sent as an empty text, so the host gets a valid pointer either way.
std::string Utf8Of(const GS::UniString* text) {
    return text != nullptr ? std::string(text->ToCStr().Get()) : std::string();
}

} // namespace

GSErrCode InitProgressWindow(const GS::UniString* title, Int32 phaseCount) {
    // The temporary string lives until this whole call returns; the pointer is good for that long
    // and no longer.
    return HostCall<&KHHostFunctions::progress, &KHProgressFunctions::init>(Utf8Of(title).c_str(),
                                                                            phaseCount);
}

GSErrCode NextProgressPhase(const GS::UniString* title, Int32 maximum) {
    return HostCall<&KHHostFunctions::progress, &KHProgressFunctions::nextPhase>(Utf8Of(title).c_str(),
                                                                                 maximum);
}

GSErrCode SetProgressValue(Int32 value) {
    return HostCall<&KHHostFunctions::progress, &KHProgressFunctions::setValue>(value);
}

bool IsProgressCanceled() {
    uint8_t canceled = 0;
    // A failed query counts as not canceled, so work goes on when the host has no such function.
    if (HostCall<&KHHostFunctions::progress, &KHProgressFunctions::isCanceled>(&canceled) != KH_NOERROR)
        return false;
    return canceled != 0;
}

GSErrCode CloseProgressWindow() {
    return HostCall<&KHHostFunctions::progress, &KHProgressFunctions::close>();
}

} // namespace ACAPI
