// The environment calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHEnvironmentFunctions table = {
    sizeof(KHEnvironmentFunctions), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

} // namespace

const KHEnvironmentFunctions* EnvironmentTable() {
    return &table;
}

} // namespace kubrohost
