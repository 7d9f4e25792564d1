/*
 * Holds the process's single pointer to the host's function table, which HostCall fetches anew for
 * each call; while it is null, those calls answer KH_ERR_NOTSUPPORTED.
 */
#include "ACAPI/HostConnection.h"

namespace ACAPI {

namespace {
const KHHostFunctions* connected = nullptr;
}

void Connect(const KHHostFunctions* functions) {
    connected = functions;
}
void Disconnect() {
    connected = nullptr;
}
const KHHostFunctions* HostFunctions() {
    return connected;
}

} // namespace ACAPI
