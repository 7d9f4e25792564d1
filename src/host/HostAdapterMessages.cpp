// What the adapter shows or tells: alerts, debug lines, notes that show nowhere, web pages.
#include <cstdarg>
#include <cstdio>

#include "DB/DB.h"
#include "DG/DGAlert.h"
#include "SystemShell.h"
#include "host/ApiErrorName.h"
#include "host/HostAdapter.h"

void ShowAlert(const char* title, const char* message) {
    DGAlert(DG_INFORMATION, GS::UniString(title), GS::UniString(message), GS::UniString(),
            GS::UniString("OK"), GS::UniString(), GS::UniString());
}

void PrintApiError(const char* text, GSErrCode code) {
    DBPrintf("%s: %s\n", text != nullptr ? text : "", ApiErrorName(&code));
    MessageBeep(0);
}

void ReportDebug(const char* format, ...) {
    if (format == nullptr)
        return;
    char text[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
}

bool OpenUrl(const GS::UniString& address) {
    try {
        const GS::UniString::CStr text = address.ToCStr();
        ShellExecuteA(ACAPI::GetMainWindow(), "open", text.Get(), nullptr, nullptr, 1);
    } catch (...) {
        // Called from the host's menu handlers: nothing may unwind into the host.
    }
    return true;
}
