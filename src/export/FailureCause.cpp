#include "export/FailureCause.h"

#include <exception>

#include "DB/DB.h"
#include "GS/Exceptions.h"

void ReportFailureCause() noexcept {
    // Pointers into the exception, which lives on while the caller's handler is active.
    const char* type = "an unknown exception";
    const char* message = "";
    GSErrCode code = 0;
    try {
        throw;
    } catch (const GS::GSException& exception) {
        type = exception.TypeName();
        message = exception.GetMessage().c_str();
        code = exception.GetErrorCode();
    } catch (const std::exception& exception) {
        type = "std::exception";
        message = exception.what();
    } catch (...) {
    }
    try {
        DBPrintf("Kubro_export:: The export failed: %s%s%s (code %d)\n", type, message[0] != '\0' ? ": " : "",
                 message, static_cast<int>(code));
    } catch (...) {
        // No memory left for the line: the run's failure still reaches the host.
    }
}
