/*
 * Uses the address of a private constant as the wait cursor's handle; setting that handle calls
 * the host, any other does nothing.
 */
#include "Cursors.h"

#include "ACAPI/HostConnection.h"

namespace {

const Int32 waitCursor = IDC_WAIT;

} // namespace

HCURSOR LoadCursorA(void* module, Int32 cursorId) {
    return module == nullptr && cursorId == IDC_WAIT ? &waitCursor : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    if (cursor == &waitCursor)
        ACAPI::HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::showWaitCursor>();
    return nullptr;
}
