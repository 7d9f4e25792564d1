// The library calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHLibraryFunctions table = {
    sizeof(KHLibraryFunctions),
};

} // namespace

const KHLibraryFunctions* LibraryTable() {
    return &table;
}

} // namespace kubrohost
