// The environment calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHEnvironmentFunctions table = {
    sizeof(KHEnvironmentFunctions),
};

} // namespace

const KHEnvironmentFunctions* EnvironmentTable() {
    return &table;
}

} // namespace kubrohost
