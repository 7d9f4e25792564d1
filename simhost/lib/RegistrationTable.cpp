// The registration calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHRegistrationFunctions table = {
    sizeof(KHRegistrationFunctions),
};

} // namespace

const KHRegistrationFunctions* RegistrationTable() {
    return &table;
}

} // namespace kubrohost
