// The registration calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHRegistrationFunctions table = {
    sizeof(KHRegistrationFunctions), nullptr, nullptr, nullptr, nullptr,
};

} // namespace

const KHRegistrationFunctions* RegistrationTable() {
    return &table;
}

} // namespace kubrohost
