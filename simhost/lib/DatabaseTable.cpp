// The database calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHDatabaseFunctions table = {
    sizeof(KHDatabaseFunctions),
};

} // namespace

const KHDatabaseFunctions* DatabaseTable() {
    return &table;
}

} // namespace kubrohost
